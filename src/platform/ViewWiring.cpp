#include "ViewWiring.h"

#include <QStringList>
#include <stdexcept>

void ViewWiring::Bind(const View& root, const QString& controller,
                      const std::vector<Binding>& bindings)
{
    QStringList missing;
    for (const Binding& binding : bindings) {
        *binding.field = root.FindChild(QString::fromLatin1(binding.name));
        if (binding.field->IsNull())
            missing << QString::fromLatin1(binding.name);
    }
    if (!missing.isEmpty())
        throw std::runtime_error(QStringLiteral("The skin lacks views that %1 needs: %2")
                                     .arg(controller, missing.join(QStringLiteral(", ")))
                                     .toStdString());
}
