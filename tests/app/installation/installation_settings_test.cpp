// The installation settings as shipped and as the online settings write them back.
#include "app/installation/installation_settings.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSettings>

#include "temp_dir.h"

namespace {

class InstallationSettings : public gt::test::TempDirTest {};

TEST_F(InstallationSettings, AsShippedTheServersPasswordGoesOnlyOverTls) {
    const QString shipped = QStringLiteral(GT_BINARY_DIR) + "/gatetracer.ini";
    ASSERT_TRUE(QFile::exists(shipped));
    EXPECT_TRUE(gt::loadInstallationSettings(shipped).ftpRequireTls);
    EXPECT_TRUE(gt::loadInstallationSettings(qdir() + "/none.ini").ftpRequireTls);  // the key left out
}

TEST_F(InstallationSettings, TheOnlineSettingsWriteTheTlsRuleAndCertificateAndNothingElse) {
    const QString ini = qdir() + "/gatetracer.ini";
    ASSERT_TRUE(QFile::copy(QStringLiteral(GT_BINARY_DIR) + "/gatetracer.ini", ini));
    QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner);
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue("planningServer/address", "ftp.club.example:2121");
    }
    ASSERT_TRUE(gt::saveInstallationServerTls(false, qdir() + "/club.pem", ini));
    const gt::InstallationSettings back = gt::loadInstallationSettings(ini);
    EXPECT_FALSE(back.ftpRequireTls);
    EXPECT_EQ(back.ftpCaFile, qdir() + "/club.pem");
    EXPECT_EQ(back.ftpServer, "ftp.club.example:2121");

    // A file that cannot be written (its folder is a file) is told, not taken for saved.
    gt::test::writeFile(file("a-file"), "");
    const QString unwritable = qdir() + "/a-file/gatetracer.ini";
    const auto refused = gt::saveInstallationServerTls(true, {}, unwritable);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().contains(unwritable)) << refused.error().toStdString();
}

}  // namespace
