/*
 * Fills the gaps of a question from an option in one pass from left to right, escaping both the
 * text between the gaps and the parts put into them, so the bold tags are the only markup in the
 * result.
 */
#include "SentenceGap.h"

#include <QRegularExpression>
#include <QStringList>

QString SentenceGap::Completed(const QString& question, const QString& option)
{
    // A gap is a run of underscores; one alone is part of a word or a name.
    static const QRegularExpression gap(QStringLiteral("_{2,}"));
    static const QRegularExpression partBreak(QStringLiteral("\\s*\\.\\.\\.\\s*"));
    const QStringList parts = option.trimmed().split(partBreak);
    QString completed;
    qsizetype from = 0;
    int filled = 0;
    for (QRegularExpressionMatchIterator it = gap.globalMatch(question); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // With more gaps than parts this gives an empty part rather than a read past the end; the
        // check after the loop then rejects the mismatch.
        const QString part = parts.size() == 1 ? parts.first() : parts.value(filled);
        completed += question.mid(from, match.capturedStart() - from).toHtmlEscaped() +
                     QStringLiteral("<b>") + part.toHtmlEscaped() + QStringLiteral("</b>");
        from = match.capturedEnd();
        ++filled;
    }
    if (filled == 0 || parts.first().isEmpty() || (parts.size() > 1 && parts.size() != filled))
        return QString();
    return completed + question.mid(from).toHtmlEscaped();
}
