/*
 * Shows the path of an exported file in an alert, carries out the button chosen and reports it as
 * a FileOffer.
 */
#include "app/helpers/offer_file.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include "app/app_state.h"
#include "app/helpers/written_file.h"

namespace gt {

FileOffer offerFile(const QString& path, const QString& note) {
    const int answer = appState().dialogs().alert(
        {QStringLiteral("Exported!"),
         note.isEmpty() ? path : path + QStringLiteral("\n\n") + note,
         {QStringLiteral("Copy Text"), QStringLiteral("Show in folder"), QStringLiteral("OK")}});
    // The cases follow the button order above. OK is index 2 and shares the default with any other
    // answer, so nothing is copied or opened.
    switch (answer) {
        case 0:
            if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(path);
            return FileOffer::CopiedPath;
        case 1:
            showFile(std::filesystem::path(QFile::encodeName(path).toStdString()));
            return FileOffer::ShownInFolder;
        default:
            return FileOffer::Dismissed;
    }
}

}  // namespace gt
