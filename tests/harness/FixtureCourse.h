#pragma once

#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// Builds a content database with the real course compiler, from a fixture folder under
// tests/fixtures or from level files given as text. The files live as long as the object.
class FixtureCourse
{
public:
    // A folder of tests/fixtures, e.g. "basic".
    static std::shared_ptr<FixtureCourse> FromFixture(const QString& name);
    // File name → file text, e.g. {"01-a.level", "level: A\n..."}.
    static std::shared_ptr<FixtureCourse> FromText(const QMap<QString, QString>& files);

    QString DatabasePath() const { return database_; }
    QString SourceDir() const { return source_; }

private:
    FixtureCourse() = default;
    void Compile(const QString& sourceDir);

    QTemporaryDir dir_;
    QString source_;
    QString database_;
};
