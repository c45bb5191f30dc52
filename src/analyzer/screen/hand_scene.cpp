/*
 * Turns OBJ text into a scene and paints that scene with QPainter, without a 3D library. Loading
 * checks the file, then parses it line by line into vertices and nodes, and appends the camera,
 * floor and light nodes last. Rendering reads the floor and light positions back from those nodes,
 * builds a camera and projects points onto the image. There is no depth buffer, so paint order
 * decides what hides what: floor, then shadow, then the model's faces from far to near. Rendering
 * indexes vertices without checking, relying on the parser having refused bad corners.
 */
#include "analyzer/screen/hand_scene.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "core/regular_file.h"

namespace gt::analyzer {

namespace {

constexpr float floorHalfSize = 80;
constexpr int floorTiles = 24;
constexpr float verticalFieldOfView = 60;  // degrees
constexpr float ambient = 0.18f;

// A right-handed view basis in world units, with projection into points whose y grows downward.
// The viewing direction must not be vertical, since its cross product with the y axis would then
// vanish and leave no right vector.
struct Camera {
    QVector3D eye, right, up, forward;
    float focal = 1;
    QPointF centre;

    Camera(QVector3D position, QVector3D target, QSizeF viewport) : eye(position) {
        forward = (target - position).normalized();
        right = QVector3D::crossProduct(forward, QVector3D(0, 1, 0)).normalized();
        up = QVector3D::crossProduct(right, forward);
        // The field of view spans the viewport's height: 600 points high gives 300 / tan 30° =
        // about 520. Width has no part in it, so a wider viewport shows more at the sides.
        focal = static_cast<float>(viewport.height() / 2 / std::tan(verticalFieldOfView / 2 * M_PI / 180));
        centre = QPointF(viewport.width() / 2, viewport.height() / 2);
    }
    float depth(QVector3D p) const { return QVector3D::dotProduct(p - eye, forward); }
    QPointF project(QVector3D p) const {
        const QVector3D d = p - eye;
        // The floor of 0.01 avoids a division by zero or a mirrored image for points beside or
        // behind the eye. It doesn't clip them: they land far off the centre.
        const float z = std::max(QVector3D::dotProduct(d, forward), 0.01f);
        return {centre.x() + QVector3D::dotProduct(d, right) * focal / z,
                centre.y() - QVector3D::dotProduct(d, up) * focal / z};
    }
};

// The spot light's share at p: full inside the inner cone, none outside the outer one.
float spotFactor(QVector3D p, QVector3D light, QVector3D direction) {
    const QVector3D toP = (p - light).normalized();
    // Rounding can push the dot product of two unit vectors just past 1, where acos would give
    // NaN, hence the clamp.
    const float angle = static_cast<float>(
        std::acos(std::clamp(QVector3D::dotProduct(toP, direction), -1.0f, 1.0f)) * 180 / M_PI);
    // The constants are whole cones, so the half angles are 35 and 45 degrees. A point 40 degrees
    // off the axis gets (45 - 40) / 10 = 0.5.
    const float inner = HandScene::spotInnerAngle / 2, outer = HandScene::spotOuterAngle / 2;
    if (angle <= inner) return 1;
    if (angle >= outer) return 0;
    return (outer - angle) / (outer - inner);
}

QColor shade(const QColor& base, float intensity) {
    intensity = std::clamp(intensity, 0.0f, 1.0f);
    return QColor::fromRgbF(base.redF() * intensity, base.greenF() * intensity, base.blueF() * intensity);
}

// Shoelace sum; the modulo joins the last corner to the first. The sign tells the winding, which
// is what the shadow needs.
double signedArea(const QPolygonF& poly) {
    double a = 0;
    for (int k = 0; k < poly.size(); ++k) {
        const QPointF& p = poly[k];
        const QPointF& q = poly[(k + 1) % poly.size()];
        a += p.x() * q.y() - q.x() * p.y();
    }
    return a / 2;
}

struct Face {
    QPolygonF polygon;
    float depth;
    QColor colour;
};

}  // namespace

QString HandScene::resourcePath() {
    return QStringLiteral(":/analyzer/hand.obj");
}

Expected<HandScene, QString> HandScene::load(const QString& path) {
    QFile file(path);
    if (!file.exists()) return Unexpected(QStringLiteral("The model %1 does not exist.").arg(path));
    // Checked before opening, so a path that is refused here is never opened.
    if (auto refusal = notARegularFile(QFile::encodeName(path).toStdString()))
        return Unexpected(QString::fromStdString(*refusal));
    if (!file.open(QIODevice::ReadOnly))
        return Unexpected(QStringLiteral("The model %1 cannot be read: %2").arg(path, file.errorString()));
    return fromObj(file.readAll());
}

// Stops at the first malformed line and returns its number; the partly filled scene is dropped.
// Tags without a branch are skipped.
Expected<HandScene, QString> HandScene::fromObj(const QByteArray& text) {
    HandScene scene;
    int lineNumber = 0;
    for (const QByteArray& raw : text.split('\n')) {
        // Counted before blank lines and comments are skipped, so the number in a message matches
        // the text.
        ++lineNumber;
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        // Collapsing runs of whitespace first keeps empty parts out of the list, so the size
        // checks below count real fields.
        const QList<QByteArray> parts = line.simplified().split(' ');
        const QByteArray& tag = parts.front();
        auto fail = [&](const char* what) {
            return Unexpected(
                QStringLiteral("Line %1 of the model: %2").arg(lineNumber).arg(QLatin1String(what)));
        };
        if (tag == "o" || tag == "g") {
            SceneNode node;
            node.name = parts.size() > 1 ? QString::fromUtf8(parts[1]) : QStringLiteral("node");
            scene.nodes_.push_back(std::move(node));
        } else if (tag == "v") {
            if (parts.size() < 4) return fail("a vertex needs three coordinates");
            float c[3];
            for (int k = 0; k < 3; ++k) {
                bool ok = false;
                c[k] = parts[k + 1].toFloat(&ok);
                if (!ok || !std::isfinite(c[k])) return fail("a coordinate is not a number");
            }
            scene.vertices_.emplace_back(c[0], c[1], c[2]);
        } else if (tag == "f") {
            if (parts.size() < 4) return fail("a face needs three corners");
            std::vector<int> face;
            for (int k = 1; k < parts.size(); ++k) {
                bool ok = false;
                // A corner may read "7/2/5"; the part before the first slash is the vertex number.
                int index = parts[k].split('/').front().toInt(&ok);
                if (!ok || index == 0) return fail("a corner is not a vertex number");
                // OBJ numbers start at 1, and negative ones count back from the latest vertex.
                // With 8 vertices read, 1 becomes 0 and -1 becomes 7.
                index = index > 0 ? index - 1 : static_cast<int>(scene.vertices_.size()) + index;
                // Compared with the vertices read so far, so a face must come after the vertices
                // it names.
                if (index < 0 || index >= static_cast<int>(scene.vertices_.size()))
                    return fail("a corner names no vertex");
                face.push_back(index);
            }
            // Faces that come before any "o" or "g" line still need a node to hold them.
            if (scene.nodes_.empty())
                scene.nodes_.push_back({QStringLiteral("hand"), SceneNode::Kind::model, {}, {}});
            scene.nodes_.back().faces.push_back(std::move(face));
        }
        // Normals, texture coordinates, materials and smoothing groups are not drawn.
    }
    if (scene.vertices_.empty()) return Unexpected(QStringLiteral("The model holds no vertices."));
    // Added after the loop because faces go to the last node, which must be a model node while
    // parsing.
    scene.nodes_.push_back({QStringLiteral("camera"), SceneNode::Kind::camera, cameraPosition, {}});
    scene.nodes_.push_back({QStringLiteral("floor"), SceneNode::Kind::floor, QVector3D(0, 0, 0), {}});
    scene.nodes_.push_back({QStringLiteral("light"), SceneNode::Kind::light, lightPosition, {}});
    return scene;
}

QImage HandScene::render(QSize size, qreal scale) const {
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    // Returns before a painter is opened on an image without pixels.
    if (size.isEmpty()) return image;

    QVector3D target, light = lightPosition;
    for (const auto& n : nodes_) {
        if (n.kind == SceneNode::Kind::floor) target = n.position;
        if (n.kind == SceneNode::Kind::light) light = n.position;
    }
    const Camera camera(cameraPosition, target, QSizeF(size));
    // The spot aims at the point the camera looks at, so the brightest part of the cone is centred
    // in the view.
    const QVector3D spotDirection = (target - light).normalized();

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Qt's default pen would outline the floor tiles and the shadow.
    p.setPen(Qt::NoPen);

    // The floor, tile by tile so the spot's falloff shows; tiles behind the camera are left out.
    const QColor blue(0, 0, 255);
    const float step = 2 * floorHalfSize / floorTiles;
    std::vector<Face> floorFaces;
    for (int a = 0; a < floorTiles; ++a)
        for (int b = 0; b < floorTiles; ++b) {
            const float x0 = -floorHalfSize + a * step, z0 = -floorHalfSize + b * step;
            const QVector3D corners[4] = {
                {x0, 0, z0}, {x0 + step, 0, z0}, {x0 + step, 0, z0 + step}, {x0, 0, z0 + step}};
            const QVector3D mid(x0 + step / 2, 0, z0 + step / 2);
            // One corner nearer than 0.5 drops the whole tile, which keeps the projection's depth
            // clamp from distorting it.
            if (std::any_of(std::begin(corners), std::end(corners),
                            [&](QVector3D c) { return camera.depth(c) < 0.5f; }))
                continue;
            const float diffuse =
                std::max(0.0f, QVector3D::dotProduct(QVector3D(0, 1, 0), (light - mid).normalized()));
            QPolygonF poly;
            for (const auto& c : corners) poly << camera.project(c);
            // Full light gives 0.18 + 0.82 = 1; outside the cone 0.18 remains.
            floorFaces.push_back(
                {poly, camera.depth(mid),
                 shade(blue, ambient + (1 - ambient) * diffuse * spotFactor(mid, light, spotDirection))});
        }
    // Tiles drawn without antialiasing meet without seams.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Tiles lie in one plane and don't overlap, so they need no sorting by depth.
    for (const auto& f : floorFaces) {
        p.setBrush(f.colour);
        p.drawPolygon(f.polygon);
    }
    p.setRenderHint(QPainter::Antialiasing, true);

    // The hand's shadow: every face projected from the light onto the floor.
    QPainterPath shadow;
    // With the odd-even rule, places covered by two outlines would become holes.
    shadow.setFillRule(Qt::WindingFill);
    std::vector<Face> faces;
    const QColor white(235, 235, 235);
    for (const auto& n : nodes_) {
        if (n.kind != SceneNode::Kind::model) continue;
        for (const auto& face : n.faces) {
            QPolygonF onFloor, onScreen;
            QVector3D centroid;
            for (int v : face) {
                const QVector3D q = vertices_[static_cast<std::size_t>(v)];
                centroid += q;
                onScreen << camera.project(q);
                if (q.y() < light.y()) {
                    // Stretches the ray from the light until y is 0. With the light at 25 and a
                    // vertex at 5, t is 25 / 20 = 1.25, and 25 - 20 * 1.25 = 0.
                    const float t = light.y() / (light.y() - q.y());
                    onFloor << camera.project(light + (q - light) * t);
                }
            }
            centroid /= static_cast<float>(face.size());
            // A corner level with or above the light has no projection, so a face with such a
            // corner casts no shadow.
            if (onFloor.size() == static_cast<int>(face.size())) {
                // One winding for every outline, so filling the path once covers their union.
                if (signedArea(onFloor) < 0) std::reverse(onFloor.begin(), onFloor.end());
                shadow.addPolygon(onFloor);
                shadow.closeSubpath();
            }
            // The first three corners give the plane; the parser guarantees they exist. If they
            // lie on one line the normal is zero and the face gets ambient light alone.
            const QVector3D& a = vertices_[static_cast<std::size_t>(face[0])];
            QVector3D normal = QVector3D::crossProduct(vertices_[static_cast<std::size_t>(face[1])] - a,
                                                       vertices_[static_cast<std::size_t>(face[2])] - a)
                                   .normalized();
            // Flipping towards the camera makes the shading independent of the order in which the
            // model lists its corners.
            if (QVector3D::dotProduct(normal, cameraPosition - centroid) < 0)
                normal = -normal;  // the side we see
            const float diffuse =
                std::max(0.0f, QVector3D::dotProduct(normal, (light - centroid).normalized()));
            const float lit = ambient + (1 - ambient) * diffuse * spotFactor(centroid, light, spotDirection);
            faces.push_back({onScreen, camera.depth(centroid), shade(white, lit)});
        }
    }
    // Filled once as a single path: drawn face by face, the translucent black would darken
    // wherever outlines overlap.
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawPath(shadow);

    // Farthest first, so nearer faces paint over those behind them. The depth is that of the
    // face's centroid.
    std::sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.depth > b.depth; });
    for (const auto& f : faces) {
        p.setBrush(f.colour);
        // The thin, slightly darker outline covers the hairlines that antialiasing leaves between
        // adjoining faces.
        p.setPen(QPen(f.colour.darker(115), 0.5));
        p.drawPolygon(f.polygon);
    }
    return image;
}

}  // namespace gt::analyzer
