#pragma once
// The still scene of the full-screen sensor display: the shipped hand model on a blue floor,
// seen by a camera that looks at the floor, lit by one spot light that casts the hand's shadow.
// Drawn by our own projection with flat shading, faces back to front.
#include <QImage>
#include <QSize>
#include <QString>
#include <QVector3D>
#include <vector>

#include "core/expected.h"

namespace gt::analyzer {

struct SceneNode {
    enum class Kind { model, camera, floor, light };
    QString name;
    Kind kind = Kind::model;
    QVector3D position;
    std::vector<std::vector<int>> faces;  // model nodes: polygons of vertex indexes
};

class HandScene {
public:
    // The shipped model ("hand", an OBJ resource).
    static QString resourcePath();
    // Reads the model and adds the camera, floor and light nodes after its own nodes. A missing
    // or unreadable file gives the reason.
    static Expected<HandScene, QString> load(const QString& path);
    static Expected<HandScene, QString> fromObj(const QByteArray& text);

    const std::vector<SceneNode>& nodes() const { return nodes_; }
    const std::vector<QVector3D>& vertices() const { return vertices_; }

    // The picture at `size` points, `scale` pixels per point.
    QImage render(QSize size, qreal scale) const;

    static constexpr QVector3D cameraPosition{-20, 15, 20};
    static constexpr QVector3D lightPosition{0, 25, 25};
    static constexpr float spotInnerAngle = 70;  // degrees, whole cone
    static constexpr float spotOuterAngle = 90;

private:
    std::vector<QVector3D> vertices_;
    std::vector<SceneNode> nodes_;
};

}  // namespace gt::analyzer
