#pragma once

#include "FileChooser.h"
#include "View.h"

#include <QPointer>

class QObject;

// The skin's own file sheet ("fileDialog"): it speaks the interface language, says "Save" when
// saving, offers the suggested name and opens in the learner's documents folder. Its host
// ("fileDialogHost", a Loader) makes it the first time a file is asked for, so start-up does not
// load it. The chooser lists each folder the sheet shows.
class SkinFileChooser : public FileChooser
{
public:
    // The sheet's words, in the interface language.
    struct Texts
    {
        QString save;
        QString open;
        QString cancel;
        QString fileName;
        QString up;
        QString empty;
        QString replaces;
    };

    explicit SkinFileChooser(const View& root);
    void SetTexts(const Texts& texts) { texts_ = texts; }
    void ChooseFileToSave(const QString& title, const QString& suggestedName,
                          const QString& nameFilter, Answer answer) override;
    void ChooseFileToOpen(const QString& title, const QString& nameFilter, Answer answer) override;

    // The folder the sheet opens in: the documents folder, or the home folder where there is none.
    static QString StartFolder();

private:
    QObject* Dialog();
    void Open(bool save, const QString& title, const QString& suggestedName,
              const QString& nameFilter, Answer answer);
    void SetCaption(const char* name, const QString& text);
    // Folders first, then the files the filter lets through, each by name.
    void ListFolder();
    void Answered(bool accepted);

    View host_;
    QPointer<QObject> dialog_;
    Answer answer_;
    Texts texts_;
    QStringList patterns_;
};
