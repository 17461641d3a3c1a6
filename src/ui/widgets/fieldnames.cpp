#include "widgets/fieldnames.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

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
