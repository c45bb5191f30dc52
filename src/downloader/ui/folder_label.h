#pragma once
// The download folder's path: shown whole when it fits, else cut in its middle (the race's own
// folder at the end stays readable), with the whole path in the tooltip. It asks for no more
// room than a short path, so a long one never pushes the table aside.
#include <QLabel>

namespace gt::downloader {

class FolderLabel final : public QLabel {
    Q_OBJECT
public:
    explicit FolderLabel(QWidget* parent = nullptr);

    void setPath(const QString& path);
    QString path() const { return path_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showFitting();
    QString path_;
};

}  // namespace gt::downloader
