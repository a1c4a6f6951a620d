/*
 * Divides the skin into a frame, bound to the controllers at once, and parts made on demand. The
 * constructor collects the part hosts, and Wire then binds the frame's fields and puts deferred
 * views in the others. Showing a host, using a deferred view or asking by name all lead to the
 * same private Make, which does its work once per part. Wirings keep plain controller pointers, so
 * the controllers must live as long as a part can still be made.
 */
#include "SkinParts.h"

#include "platform/DebugLog.h"
#include "platform/ViewContract.h"
#include "shell/Controller.h"

#include <QQuickItem>
#include <algorithm>
#include <stdexcept>

SkinParts::SkinParts(const View& root) : root_(root), frame_(root)
{
    if (auto* item = qobject_cast<QQuickItem*>(root.Object())) {
        for (QQuickItem* child : item->childItems())
            Collect(child);
    }
}

SkinParts::~SkinParts() = default;

// Descends until it meets a host and goes no deeper there. The order found is the order in which
// MakeAll and FindMaking go through the parts.
void SkinParts::Collect(QObject* object)
{
    auto* item = static_cast<QQuickItem*>(object);
    if (!item->property(ViewContract::SkinPart).toBool()) {
        for (QQuickItem* child : item->childItems())
            Collect(child);
        return;
    }
    // Held by pointer so that its address stays fixed while parts_ grows; the handler below and
    // the deferred views keep that address.
    auto part = std::make_unique<Part>();
    part->name = item->objectName();
    part->host = View(item);
    // Shown before anything used it: made first, so the host's other became-visible steps see
    // its views.
    QObject::connect(item, &QQuickItem::visibleChanged, item, [this, raw = part.get()] {
        // The signal also fires on hiding, and a part may have been made by use before it was
        // shown.
        if (raw->index || !raw->host.IsShownOnScreen())
            return;
        // Caught here because an exception must not travel through Qt's signal delivery.
        try {
            Make(*raw);
        } catch (const std::exception& error) {
            DebugLog::Write(QStringLiteral("Error: %1").arg(QString::fromUtf8(error.what())));
        }
    });
    parts_.push_back(std::move(part));
}

SkinParts::Part& SkinParts::PartNamed(const QString& name, const QString& controller)
{
    for (const auto& part : parts_) {
        if (part->name == name)
            return *part;
    }
    throw std::runtime_error(QStringLiteral("The skin has no part \"%1\" that %2 needs")
                                 .arg(name, controller)
                                 .toStdString());
}

void SkinParts::Wire(const std::vector<std::unique_ptr<Controller>>& controllers)
{
    for (const auto& controller : controllers) {
        const QString name = QString::fromLatin1(controller->Name());
        std::vector<ViewWiring::Binding> inFrame;
        std::vector<std::pair<Part*, std::vector<ViewWiring::Binding>>> inParts;
        for (ViewWiring::Binding binding : controller->ViewBindings()) {
            // A binding's own part wins over the controller's. An empty string, unlike null,
            // therefore puts a view in the frame even when the controller's Part() names a part.
            const char* part = binding.part ? binding.part : controller->Part();
            if (!part || !*part) {
                inFrame.push_back(binding);
                continue;
            }
            Part& holder = PartNamed(QString::fromLatin1(part), name);
            // Grouped so that a controller has one wiring per part: with three views in one part
            // it still gets a single OnViewsCreated call for it.
            auto found = std::find_if(inParts.begin(), inParts.end(), [&holder](const auto& entry) {
                return entry.first == &holder;
            });
            if (found == inParts.end())
                found = inParts.insert(inParts.end(), {&holder, {}});
            found->second.push_back(binding);
        }
        ViewWiring::Bind(frame_, name, inFrame);
        for (auto& [part, bindings] : inParts)
            Defer(*part, *controller, std::move(bindings));
    }
}

void SkinParts::Defer(Part& part, Controller& controller, std::vector<ViewWiring::Binding> bindings)
{
    // Until the part is made, each field holds a view that makes it on first use and then looks
    // its name up in the part's index.
    for (const ViewWiring::Binding& binding : bindings) {
        *binding.field = View::Deferred([this, &part, name = QString::fromLatin1(binding.name)] {
            Make(part);
            return part.index->Find(name).Object();
        });
    }
    part.wirings.push_back({&controller, std::move(bindings)});
}

void SkinParts::Make(const QString& part)
{
    Make(PartNamed(part, QStringLiteral("the app")));
}

void SkinParts::Make(Part& part)
{
    if (part.index)
        return;
    // The host must load its content during this call, as the next line already expects the item.
    // If it is absent, the index stays empty and a later use tries again.
    part.host.Object()->setProperty(ViewContract::PartActive, true);
    if (!part.host.Object()->property(ViewContract::PartItem).value<QObject*>())
        throw std::runtime_error(
            QStringLiteral("The skin's part \"%1\" did not load").arg(part.name).toStdString());
    // Set before any controller runs, so a use of this part from within the steps below returns at
    // once from Make.
    part.index.emplace(part.host);
    for (const Wiring& wiring : part.wirings)
        ViewWiring::Bind(*part.index, QString::fromLatin1(wiring.controller->Name()),
                         wiring.bindings);
    const QByteArray name = part.name.toLatin1();
    // A second pass, so that all controllers of the part have their views before the first of them
    // is told.
    for (const Wiring& wiring : part.wirings)
        wiring.controller->OnViewsCreated(name.constData());
}

void SkinParts::MakeAll()
{
    for (const auto& part : parts_)
        Make(*part);
}

bool SkinParts::IsMade(const QString& part) const
{
    for (const auto& each : parts_) {
        if (each->name == part)
            return each->index.has_value();
    }
    return false;
}

View SkinParts::Find(const QString& name) const
{
    return root_.FindChild(name);
}

View SkinParts::FindMaking(const QString& name)
{
    // Does not stop at the first match: each part in which some controller expects the name is
    // made.
    for (const auto& part : parts_) {
        for (const Wiring& wiring : part->wirings) {
            for (const ViewWiring::Binding& binding : wiring.bindings) {
                if (name == QLatin1String(binding.name))
                    Make(*part);
            }
        }
    }
    View view = Find(name);
    // A name that nothing holds ends up making every part before null is returned.
    for (auto part = parts_.begin(); view.IsNull() && part != parts_.end(); ++part) {
        Make(**part);
        view = Find(name);
    }
    return view;
}
