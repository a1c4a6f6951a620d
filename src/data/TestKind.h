#pragma once

#include <QString>
#include <optional>

// The kind of a test the learner takes. The user tables, the backup file and a pass left running
// keep it by its stored name ("topicTest", "mixedTest", "randomTest", "mistakesTest"); those names
// are read and written here only.
enum class TestKind
{
    Topic,
    Mixed,
    Random,
    Mistakes
};

QString StoredName(TestKind kind);
// None for a name no kind is stored under.
std::optional<TestKind> TestKindFromStoredName(const QString& name);
