#pragma once

// The pattern name editor: the pattern's name, its creator's name and the
// creator's town of a slot chosen in the window's own selector.

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "patterns/patternrecord.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QValidator;
class Prompts;
class SaveDocument;

class PatternNameEditor : public QDialog {
    Q_OBJECT
  public:
    // A tool window of `parent` over the pattern names of `document`.
    PatternNameEditor(SaveDocument& document, Prompts& prompts, QWidget* parent);

    // Opens the window modally on `slot` (the main window's selected slot), its
    // texts read afresh; the selector chooses any other slot from there.
    int openOnSlot(int slot);
    // Chooses `slot` in the selector, as picking it there does.
    void chooseSlot(int slot);

    // The slot chosen in the window's own selector; none while no slot is chosen.
    std::optional<int> chosenSlot() const { return slot_; }
    // File offset of the chosen slot's CreatorTown field; none while no slot is chosen.
    std::optional<std::uint32_t> baseOffset() const;

    // Controls.
    QComboBox* slotBox;
    QLabel* patternNameLabel;
    QLineEdit* patternNameEdit;  // PatternName
    QLabel* creatorNameLabel;
    QLineEdit* creatorNameEdit;  // CreatorName
    QLabel* creatorTownLabel;
    QLineEdit* creatorTownEdit;  // CreatorTown
    // The length of the field being typed in against its limit, and when a paste
    // or a key did not fit, that it did not.
    QLabel* countLabel;
    QPushButton* applyButton;

    // A slot is chosen and some field differs from what was last loaded or applied.
    bool hasUnappliedChanges() const;
    // The close box and Escape: with unapplied changes, asks first.
    void reject() override;

    // Handlers.
    void onSlotChosen();
    void onApplyClicked();

  private:
    // One of the three text fields and what it was loaded with.
    struct Field {
        QLineEdit* edit;
        QValidator* limit;  // the typing limit
        qm::TextField field;
        QString loaded;      // the text decoded from the chosen slot
        bool typed = false;  // the user has typed in it since
    };

    void createControls();
    void load(Field& field);
    void showCount();
    // Writes the changed fields; false when it failed (the error box said why).
    bool apply();
    // Before unapplied changes would be lost: Apply, Discard or Cancel. True when
    // the caller may go on; Discard shows the stored texts again.
    bool settleUnapplied();

    SaveDocument& document_;
    Prompts& prompts_;
    std::optional<int> slot_;
    bool cut_ = false;             // an edit did not fit whole since the field was last short
    std::array<Field, 3> fields_;  // in the order Apply writes them: patternNameEdit,
                                   // creatorNameEdit, creatorTownEdit
};
