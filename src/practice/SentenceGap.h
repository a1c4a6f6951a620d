#pragma once

#include <QString>

// A question with a gap ("My brother ___ a doctor.") completed by an option, as rich text with
// the option in bold: "My brother <b>is</b> a doctor.". An option of several parts joined by
// " ... " fills as many gaps in turn; an option of one part fills every gap ("___ she work?
// Yes, she ___." with "does").
//
//     const QString shown = SentenceGap::Completed(question, option);
//     if (!shown.isNull())
//         label.SetText(shown);
class SentenceGap
{
public:
    // Null when the question has no gap, or the option's parts do not match its gaps: such a
    // question stays as it was written.
    static QString Completed(const QString& question, const QString& option);
};
