// The hand scene: the shipped model, the nodes around it and the still picture.
#include <gtest/gtest.h>

#include "analyzer/screen/hand_scene.h"

using namespace gt::analyzer;

namespace {

// Looks at every second pixel of every second row, so a count is about a quarter of the real area.
// The thresholds in the tests are in these samples: a 640 by 480 picture has 320 * 240 = 76800 of
// them.
int countPixels(const QImage& image, const std::function<bool(QColor)>& test) {
    int n = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (test(image.pixelColor(x, y))) ++n;
    return n;
}

}  // namespace

TEST(HandScene, TheModelsNodesThenCameraFloorLight) {
    auto scene = HandScene::load(HandScene::resourcePath());
    ASSERT_TRUE(scene.has_value()) << scene.error().toStdString();
    const auto& nodes = scene->nodes();
    // Stops the test here if there are fewer nodes, since the unsigned n - 3 below would wrap
    // around or leave no model node to check.
    ASSERT_GE(nodes.size(), 4u);
    const std::size_t n = nodes.size();
    EXPECT_EQ(nodes[0].name, "Palm");
    for (std::size_t k = 0; k + 3 < n; ++k) {
        EXPECT_EQ(nodes[k].kind, SceneNode::Kind::model);
        EXPECT_FALSE(nodes[k].faces.empty()) << nodes[k].name.toStdString();
    }
    // The last three nodes are addressed from the end, so the model may have any number of parts
    // before them.
    EXPECT_EQ(nodes[n - 3].kind, SceneNode::Kind::camera);
    EXPECT_EQ(nodes[n - 3].position, QVector3D(-20, 15, 20));
    EXPECT_EQ(nodes[n - 2].kind, SceneNode::Kind::floor);
    EXPECT_EQ(nodes[n - 1].kind, SceneNode::Kind::light);
    EXPECT_EQ(nodes[n - 1].position, QVector3D(0, 25, 25));
}

TEST(HandScene, ThePictureShowsFloorHandAndShadow) {
    auto scene = HandScene::load(HandScene::resourcePath());
    ASSERT_TRUE(scene.has_value());
    // The second argument scales the pixels: 320 by 240 at 2 gives 640 by 480.
    const QImage image = scene->render({320, 240}, 2);
    EXPECT_EQ(image.size(), QSize(640, 480));
    const int blueFloor =
        countPixels(image, [](QColor c) { return c.alpha() == 255 && c.blue() > 120 && c.red() < 40; });
    const int lightHand =
        countPixels(image, [](QColor c) { return c.red() > 150 && c.green() > 150 && c.blue() > 150; });
    // The shadow darkens the lit floor: blue pixels much darker than their lit neighbours.
    const int darkFloor = countPixels(
        image, [](QColor c) { return c.alpha() == 255 && c.blue() > 30 && c.blue() < 150 && c.red() < 20; });
    EXPECT_GT(blueFloor, 5000);
    EXPECT_GT(lightHand, 500);
    EXPECT_GT(darkFloor, 100);
}

TEST(HandScene, MissingAndBrokenModels) {
    const auto missing = HandScene::load(QStringLiteral("/nonexistent/hand.obj"));
    // The error is read only once the result is known to hold no value.
    ASSERT_FALSE(missing.has_value());
    EXPECT_TRUE(missing.error().contains("does not exist"));
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"v 1 2\n", "Line 1"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n", "names no vertex"},
        {"v 0 0 x\n", "not a number"},
        {"# nothing\n", "no vertices"},
    };
    for (const auto& c : cases) {
        const auto r = HandScene::fromObj(c.text);
        ASSERT_FALSE(r.has_value()) << c.text;
        EXPECT_TRUE(r.error().contains(c.says)) << r.error().toStdString();
    }
    // Only the number before the first slash picks the vertex; the text has no texture or normal
    // lines, yet it loads. Numbers start at 1 and a negative one counts back from the last vertex,
    // so 1, 2 and -1 of three vertices become 0, 1 and 2.
    const auto ok = HandScene::fromObj("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/1/1 2/2/2 -1\n");
    ASSERT_TRUE(ok.has_value());
    // With no name in the text, the node is called "hand".
    EXPECT_EQ(ok->nodes().front().name, "hand");
    EXPECT_EQ(ok->nodes().front().faces.front(), (std::vector<int>{0, 1, 2}));
}
