#include "data/MemoryModel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

// The scheduler against the reference implementation of the same model, run under node on the
// table of review histories in tests/reference/histories.json: a review is [day, right].

namespace {
QJsonObject ReadJson(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

QJsonObject ReferenceSchedule(const QString& histories)
{
    QProcess node;
    node.setWorkingDirectory(QStringLiteral(PRACTICE_REFERENCE_DIR));
    node.start(QStringLiteral(PRACTICE_NODE), {QStringLiteral("schedule.mjs"), histories});
    EXPECT_TRUE(node.waitForFinished(60000));
    EXPECT_EQ(node.exitCode(), 0) << "node failed (scripts/setup.sh installs the reference): "
                                  << node.readAllStandardError().toStdString();
    return ReadJson(node.readAllStandardOutput());
}
} // namespace

TEST(MemoryModel, AgreesWithTheReferenceOnEveryHistory)
{
    const QString path = QStringLiteral(PRACTICE_REFERENCE_DIR "/histories.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray histories = ReadJson(file.readAll())[QStringLiteral("histories")].toArray();
    const QJsonObject reference = ReferenceSchedule(path);
    ASSERT_FALSE(histories.isEmpty());

    for (const QJsonValue& value : histories) {
        const QJsonObject history = value.toObject();
        const QString name = history[QStringLiteral("name")].toString();
        const QJsonArray expected = reference[name].toArray();
        const QJsonArray reviews = history[QStringLiteral("reviews")].toArray();
        ASSERT_EQ(expected.size(), reviews.size()) << name.toStdString();
        const MemoryModel model(history[QStringLiteral("retention")].toDouble());
        // Each answer starts from the reference's state before it, so the reference's rounding
        // of its stored states to 8 decimals does not add up over a history.
        std::optional<MemoryModel::State> before;
        int previousDay = 0;
        for (qsizetype i = 0; i < reviews.size(); ++i) {
            const int day = reviews[i][0].toInt();
            const bool right = reviews[i][1].toBool();
            const int elapsed = day - previousDay;
            const MemoryModel::State after = model.Next(before, right, elapsed);
            const QJsonArray want = expected[i].toArray();
            const std::string where = name.toStdString() + ", review " + std::to_string(i + 1);
            EXPECT_NEAR(after.stability, want[0].toDouble(), 1e-6) << where;
            EXPECT_NEAR(after.difficulty, want[1].toDouble(), 1e-6) << where;
            // The reference lets a right answer wait one day past its maximum when a hesitant
            // one would reach it too; ours stops at the maximum.
            EXPECT_EQ(day + model.IntervalDays(before, right, elapsed),
                      std::min(want[2].toInt(), day + MemoryModel::DefaultMaximumInterval))
                << where;
            before = MemoryModel::State{want[0].toDouble(), want[1].toDouble()};
            previousDay = day;
        }
    }
}
