/*
 * Puts up the program's modal message boxes and file dialogs and turns what the user did into
 * plain return values. The box methods each build a QMessageBox and hand it to one helper that
 * fits and runs it, while opening and saving share one file dialog routine. A FileDialogSettings
 * goes in as the starting state and, on confirmation, comes out holding the answer, so passing the
 * same object again reopens the dialog where it was left.
 */
#include "app/prompts.h"

#include <QCoreApplication>

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QRegularExpression>
#include <QWidget>
#include <exception>

#include "widgets/windowlook.h"

namespace {

const QString kCaption = QStringLiteral("Quiltmark");

// Shows a message box modally, wide enough for its title.
int Run(QMessageBox& box) {
    FitTitle(box);
    return box.exec();
}

// `settings` is changed only once the dialog is confirmed: a cancelled one returns before the
// first assignment to it, so the next use starts from the same state.
std::optional<QString> RunFileDialog(QWidget* parent, FileDialogSettings& settings, bool save) {
    QFileDialog dialog(parent, settings.title);
    dialog.setNameFilter(settings.filter);
    dialog.setDefaultSuffix(settings.defaultSuffix);
    if (save) {
        // Overwriting an existing file is confirmed by the dialog itself.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // With several filters, a name typed without extension takes the chosen filter's.
    auto takeSuffix = [&dialog](const QString& filter) {
        // Takes the first extension of the filter: "Pattern File (*.pat *.bin)" leaves "pat
        // *.bin)" after the "(*.", and cutting at the first space or bracket gives "pat". A filter
        // without "(*.", such as "All files (*)", keeps the suffix set before.
        const qsizetype star = filter.indexOf(QLatin1String("(*."));
        if (star >= 0)
            dialog.setDefaultSuffix(
                filter.mid(star + 3).section(QRegularExpression(QStringLiteral("[ )]")), 0, 0));
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, takeSuffix);
    if (!settings.selectedFilter.isEmpty()) {
        // filterSelected reports a choice made by the user, not one made in code, so the suffix
        // has to be taken by hand here.
        dialog.selectNameFilter(settings.selectedFilter);
        takeSuffix(dialog.selectedNameFilter());
    }
    // A check box goes into Qt's own dialog, under its fields (a native dialog
    // has no room for one).
    QCheckBox* checkBox = nullptr;
    if (!settings.checkBox.isEmpty()) {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // The option set above makes Qt build its own widgets, laid out in a grid. If the cast
        // gives null, the dialog runs without the box and `settings.checked` keeps its value.
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
            checkBox = new QCheckBox(settings.checkBox, &dialog);
            checkBox->setChecked(settings.checked);
            grid->addWidget(checkBox, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    if (!settings.fileName.isEmpty())
        dialog.selectFile(settings.fileName);
    else if (!settings.directory.isEmpty())
        dialog.setDirectory(settings.directory);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    if (checkBox)
        settings.checked = checkBox->isChecked();
    const QStringList files = dialog.selectedFiles();
    const QString chosen = files.isEmpty() ? QString() : files.first();
    settings.fileName = chosen;
    settings.selectedFilter = dialog.selectedNameFilter();
    return chosen;
}

}  // namespace

void ShowErrors(Prompts& prompts, QWidget* parent, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        // what() is read as UTF-8, the encoding toStdString() gives an error text made from a
        // QString.
        prompts.error(parent, QString::fromUtf8(e.what()));
    } catch (...) {
        prompts.error(parent, QCoreApplication::translate("Prompts", "Unknown error"));
    }
}

void QtPrompts::message(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, kCaption, text, QMessageBox::Ok, parent);
    Run(box);
}

void QtPrompts::error(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, kCaption, text, QMessageBox::Ok, parent);
    Run(box);
}

bool QtPrompts::ask(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Warning, kCaption, question, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::Yes);
    // No is the box's only button with the No role, so Qt takes Escape as No and the answer is
    // false.
    return Run(box) == QMessageBox::Yes;
}

Prompts::Unsaved QtPrompts::askUnsaved(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Warning, kCaption, question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    // Escape or closing the box counts as Cancel, and the default branch below returns Cancel for
    // anything but the other two buttons, so changes are dropped only on an explicit Discard.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (Run(box)) {
        case QMessageBox::Save:
            return Unsaved::Save;
        case QMessageBox::Discard:
            return Unsaved::Discard;
        default:
            return Unsaved::Cancel;
    }
}

Prompts::Unapplied QtPrompts::askUnapplied(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Warning, kCaption, question,
                    QMessageBox::Apply | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Apply);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (Run(box)) {
        case QMessageBox::Apply:
            return Unapplied::Apply;
        case QMessageBox::Discard:
            return Unapplied::Discard;
        default:
            return Unapplied::Cancel;
    }
}

void QtPrompts::messageWithDetail(QWidget* parent, const QString& text, const QString& detail) {
    QMessageBox box(QMessageBox::NoIcon, kCaption, text, QMessageBox::Ok, parent);
    box.setInformativeText(detail);
    Run(box);
}

bool QtPrompts::askDefaultNo(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Warning, kCaption, question, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::No);
    // Enter and Escape both answer No unless the user moves to Yes first.
    box.setEscapeButton(QMessageBox::No);
    return Run(box) == QMessageBox::Yes;
}

std::optional<QString> QtPrompts::openFile(QWidget* parent, FileDialogSettings& dialog) {
    return RunFileDialog(parent, dialog, false);
}

std::optional<QString> QtPrompts::saveFile(QWidget* parent, FileDialogSettings& dialog) {
    return RunFileDialog(parent, dialog, true);
}

std::optional<QString> QtPrompts::chooseFolder(QWidget* parent, FileDialogSettings& dialog) {
    const QString start = dialog.fileName.isEmpty() ? dialog.directory : dialog.fileName;
    const QString chosen = QFileDialog::getExistingDirectory(parent, dialog.title, start);
    // getExistingDirectory() returns an empty string on cancel, so unlike the file dialogs this
    // one never reports a confirmed but empty answer.
    if (chosen.isEmpty())
        return std::nullopt;
    dialog.fileName = chosen;
    return chosen;
}
