#include "widgets/accessnames.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

// Asked for each class of a widget from its own up; a class the toolkit knows
// (a dialog) is answered before it reaches QWidget.
QAccessibleInterface* PlainWindowFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (className != QLatin1String("QWidget") || !widget || !widget->isWindow())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void InstallWindowAccessibility() {
    static const bool installed = (QAccessible::installFactory(PlainWindowFactory), true);
    Q_UNUSED(installed);
}

void NameFromLabel(QLabel* label, QWidget* field) {
    label->setBuddy(field);
    QString name = label->text().trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    NameField(field, name.trimmed());
}

void NameField(QWidget* field, const QString& name) {
    field->setAccessibleName(name);
    // The parts screen readers see of an editable combo box: its text field and
    // the list it drops down.
    if (auto* box = qobject_cast<QComboBox*>(field)) {
        if (QLineEdit* edit = box->lineEdit())
            edit->setAccessibleName(name);
        box->view()->setAccessibleName(name);
    }
}
