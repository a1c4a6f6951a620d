/*
 * Starts the app on a preferences file it cannot use and checks that the bytes are set aside
 * unchanged while the settings fall back to their defaults. Each entry of kDamages is one run of
 * the same test. A run boots twice on one data folder: the first start meets the damage, the
 * second shows that the replacement file kept what was stored.
 */
#include "AppHarness.h"
#include "TestFiles.h"
#include "platform/PreferenceStore.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
struct Damage
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    QByteArray bytes;
};

void PrintTo(const Damage& damage, std::ostream* os)
{
    *os << damage.name;
}

QByteArray Utf16(const QString& text, bool byteOrderMark)
{
    // The mark is little-endian while utf16() gives the host's order, so they agree on a
    // little-endian machine.
    QByteArray bytes = byteOrderMark ? QByteArray("\xff\xfe", 2) : QByteArray();
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

const QString kIni = QStringLiteral("[General]\ncountOpenApp=7\nsettingSoundOnOff=0\n");

// Built from kIni, so it must stay below it.
const Damage kDamages[] = {
    {"Garbage", QByteArray("\x8f\x01\xfe\xc3(\xa0\x00\x9c garbage \xff\n", 20)},
    {"Utf16WithMark", Utf16(kIni, true)},
    {"Utf16WithoutMark", Utf16(kIni, false)},
    {"NotIni", QByteArray("[General\ncountOpenApp=\"7\n")},
};

class DamagedSettings : public ::testing::TestWithParam<Damage>
{
};

int StoreFailures(const AppHarness& app)
{
    return int(std::count_if(app.Log().begin(), app.Log().end(), [](const QString& line) {
        return line.startsWith("Could not store the setting");
    }));
}
} // namespace

TEST_P(DamagedSettings, AreKeptAsideAndTheAppStartsFromTheDefaults)
{
    AppHarness app;
    const QString path = app.DataFile("preferences.ini");
    ASSERT_TRUE(WriteFile(path, GetParam().bytes));
    app.Boot();

    const QStringList aside = QDir(app.DataDir()).entryList({"preferences.ini.damaged-*"});
    ASSERT_EQ(aside.size(), 1) << QDir(app.DataDir()).entryList().join(' ').toStdString();
    QFile kept(app.DataFile(aside.first()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), GetParam().bytes);
    EXPECT_EQ(StoreFailures(app), 0);
    PreferenceStore& preferences = app.App().Preferences();
    // The UTF-16 cases carry a count of 7; 1 means counting began again from zero with this start.
    EXPECT_EQ(preferences.GetInt("countOpenApp", 0), 1);
    EXPECT_EQ(preferences.GetInt("settingSoundOnOff", 1), 1);
    EXPECT_FALSE(app.IsActive("alertPopup"));

    // The new file is read back at the next start, and nothing more is kept aside.
    app.Tap("buttonSetting");
    app.Tap("buttonSound_Setting");
    app.Boot();
    EXPECT_EQ(app.App().Preferences().GetInt("settingSoundOnOff", 1), 0);
    EXPECT_EQ(app.App().Preferences().GetInt("countOpenApp", 0), 2);
    // The wider pattern also catches a leftover with another suffix.
    EXPECT_EQ(QDir(app.DataDir()).entryList({"preferences.ini.*"}), aside);
    EXPECT_EQ(StoreFailures(app), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedSettings, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                             return std::string(info.param.name);
                         });
