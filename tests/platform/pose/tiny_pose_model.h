#pragma once
// The tiny test "pose model" (make_tiny_pose_model.py), written at test time: red pixels give
// the left hip, green ones the right hip. The test target defines GT_TINY_POSE_SCRIPT.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QString>
#include "support/waits.h"

namespace gt::test {

// The model's path, or an empty text with the reason in `error`.
inline QString makeTinyPoseModel(const QString& folder, int height, int width, int joints = 17,
                                 QString* error = nullptr) {
    const QString out =
        QDir(folder).filePath(QStringLiteral("tiny_pose_%1_%2x%3.onnx").arg(joints).arg(width).arg(height));
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(GT_TINY_POSE_SCRIPT), out, QString::number(height), QString::number(width),
             QString::number(joints)});
    if (!p.waitForFinished(gt::test::hangMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error) *error = QString::fromUtf8(p.readAllStandardError()) + p.errorString();
        return {};
    }
    return out;
}

// A black picture with a red and a green block (left and right hip), each given as a Qt
// rectangle; an invalid rectangle leaves that block out.
inline QImage hipPicture(QSize size, const QRect& red, const QRect& green, const QColor& redColour = Qt::red,
                         const QColor& greenColour = QColor(0, 255, 0)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    if (red.isValid()) p.fillRect(red, redColour);
    if (green.isValid()) p.fillRect(green, greenColour);
    return image;
}

}  // namespace gt::test
