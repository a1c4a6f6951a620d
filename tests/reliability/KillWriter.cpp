// Writes scores, favorites and a setting of its own into a data folder the way the app does, one
// after another, and prints "done <n>" once write n has returned, so that a test can kill it at any
// point and then check that every write told done is there.
//
//     practice_kill_writer <data folder> <round> <writes>

#include "data/DataService.h"
#include "platform/PackageAppFiles.h"
#include "platform/SettingsPreferenceStore.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>

namespace {
void Write(const AppFiles& files, PreferenceStore& preferences, int round, int n)
{
    const int id = round * 1000 + n;
    switch (n % 3) {
    case 0: {
        DataService user(files, DataService::UserDatabase);
        user.InsertExam_UserDB(id, 10, n % 11);
        break;
    }
    case 1: {
        Table_Favorite_UserDB favorite;
        favorite.ExerciseID = id;
        favorite.ExerciseQuestion = QStringLiteral("Question %1").arg(id);
        favorite.ExerciseStatus = true;
        favorite.ExerciseDate = QStringLiteral("09:00 - 01/01/2024");
        DataService user(files, DataService::UserDatabase);
        user.InsertFavorite_UserDB(favorite);
        break;
    }
    default:
        preferences.SetString(QStringLiteral("killWriterCheck"),
                              QStringLiteral("write %1").arg(id));
        break;
    }
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <data folder> <round> <writes>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int round = QString::fromLatin1(argv[2]).toInt();
    const int writes = QString::fromLatin1(argv[3]).toInt();
    PackageAppFiles files(folder);
    SettingsPreferenceStore preferences(folder + QStringLiteral("/preferences.ini"));
    bool failed = false;
    preferences.SetFailureListener([&failed](StorageProblem::Kind) { failed = true; });
    DataService(files, DataService::UserDatabase).CreateMissingTables_UserDB();
    for (int n = 0; n < writes && !failed; ++n) {
        Write(files, preferences, round, n);
        if (!failed)
            std::printf("done %d\n", n);
        std::fflush(stdout);
    }
    return failed ? 1 : 0;
}
