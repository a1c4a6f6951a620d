/*
 * Translates between a test kind and its stored name, both ways through one table, so a name that
 * is written always reads back as the same kind.
 */
#include "TestKind.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<TestKind, const char*>, 4> kStoredNames{{
    {TestKind::Topic, "topicTest"},
    {TestKind::Mixed, "mixedTest"},
    {TestKind::Random, "randomTest"},
    {TestKind::Mistakes, "mistakesTest"},
}};
} // namespace

QString StoredName(TestKind kind)
{
    for (const auto& [known, name] : kStoredNames) {
        if (known == kind)
            return QLatin1String(name);
    }
    return {};
}

std::optional<TestKind> TestKindFromStoredName(const QString& name)
{
    for (const auto& [kind, stored] : kStoredNames) {
        if (name == QLatin1String(stored))
            return kind;
    }
    // The match is exact: "TopicTest" gives nothing, just as an empty name does.
    return std::nullopt;
}
