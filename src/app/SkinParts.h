#pragma once

#include "platform/View.h"
#include "platform/ViewWiring.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class Controller;

// The screens and popups that are not on the first frame. Each is a part of the skin whose host
// (Part.qml) stands in the frame under the view's name; what it holds is made when the host is
// first shown or when a view inside is first used, and only then are the controllers handed the
// views they need from it. Names are looked up in an index of each subtree, made once.
//
// A name missing from the frame is an error at start; a name missing from a part is an error
// when the part is made, naming it; a part no host stands for is an error at start.
//
//     SkinParts parts(root);
//     parts.Wire(controllers);   // frame views now, part views as each part is made
//     parts.MakeAll();           // everything, e.g. to check the whole skin
class SkinParts
{
public:
    explicit SkinParts(const View& root);
    ~SkinParts();
    SkinParts(const SkinParts&) = delete;
    SkinParts& operator=(const SkinParts&) = delete;

    void Wire(const std::vector<std::unique_ptr<Controller>>& controllers);
    // Makes the part once; its controllers get their views and their OnViewsCreated step.
    void Make(const QString& part);
    void MakeAll();
    bool IsMade(const QString& part) const;
    // The view of that name in the frame or a made part (a search of the whole tree, for
    // drivers), null when none holds it yet.
    View Find(const QString& name) const;
    // As Find, first making the part a controller expects the name in, else the parts in turn
    // until one holds it.
    View FindMaking(const QString& name);

private:
    struct Wiring
    {
        Controller* controller;
        std::vector<ViewWiring::Binding> bindings;
    };
    struct Part
    {
        QString name;
        View host;
        std::optional<ViewWiring::Index> index;
        std::vector<Wiring> wirings;
    };

    void Collect(QObject* item);
    Part& PartNamed(const QString& name, const QString& controller);
    void Defer(Part& part, Controller& controller, std::vector<ViewWiring::Binding> bindings);
    void Make(Part& part);

    View root_;
    ViewWiring::Index frame_;
    std::vector<std::unique_ptr<Part>> parts_;
};
