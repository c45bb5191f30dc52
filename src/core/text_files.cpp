/*
 * Brings text of uncertain encoding to UTF-8 by trying a byte-order mark, then strict UTF-8, then
 * Latin-1.
 */
#include "core/text_files.h"

#include <QByteArray>
#include <QString>
#include <QStringConverter>
#include <QStringDecoder>

namespace gt {

std::string textAsUtf8(std::string_view bytes) {
    const QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (const auto told = QStringConverter::encodingForData(data)) {
        QStringDecoder decoder(*told);
        return QString(decoder(data)).toUtf8().toStdString();
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString asUtf8 = utf8(data);
    if (!utf8.hasError()) return std::string(bytes);
    // Latin-1 gives every byte a character, so this step cannot fail: a lone E9 byte becomes C3
    // A9.
    return QString::fromLatin1(data).toUtf8().toStdString();
}

}  // namespace gt
