#pragma once

#include "FileChooser.h"
#include "View.h"

#include <QPointer>

class QObject;

// The file dialog of the skin: QtQuick.Dialogs' FileDialog, the system's own where it has one.
// Its host ("fileDialogHost", a Loader) makes it the first time a file is asked for, so start-up
// does not load the dialogs.
class SkinFileChooser : public FileChooser
{
public:
    explicit SkinFileChooser(const View& root);
    void ChooseFileToSave(const QString& title, const QString& suggestedName,
                          const QString& nameFilter, Answer answer) override;
    void ChooseFileToOpen(const QString& title, const QString& nameFilter, Answer answer) override;

private:
    QObject* Dialog();
    void Open(bool save, const QString& title, const QString& suggestedName,
              const QString& nameFilter, Answer answer);
    void Answered(bool accepted);

    View host_;
    QPointer<QObject> dialog_;
    Answer answer_;
};
