#pragma once

#include "FileChooser.h"

#include <QList>

// A file chooser that shows nothing and answers each question at once with the path it was
// given: for tests and the tour. It keeps what it was asked.
class AnsweringFileChooser : public FileChooser
{
public:
    struct Question
    {
        bool save = false;
        QString title;
        QString suggestedName;
    };

    // The path of the next answers; empty: the learner cancels.
    void AnswerWith(const QString& path) { path_ = path; }
    const QList<Question>& Questions() const { return questions_; }

    void ChooseFileToSave(const QString& title, const QString& suggestedName,
                          const QString& /*nameFilter*/, Answer answer) override
    {
        questions_.append({true, title, suggestedName});
        answer(path_);
    }
    void ChooseFileToOpen(const QString& title, const QString& /*nameFilter*/,
                          Answer answer) override
    {
        questions_.append({false, title, QString()});
        answer(path_);
    }

private:
    QString path_;
    QList<Question> questions_;
};
