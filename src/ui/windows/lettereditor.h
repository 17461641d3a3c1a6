#pragma once

// The letter editor: one of the save's 40 letters at a time, its seven texts, an
// estimate of the header as the game shows it, and Apply, which writes the letter
// back into the save being worked on.

#include <QDialog>
#include <QPlainTextEdit>
#include <QString>
#include <functional>

#include "letters/letters.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class LimitedTextEdit;
class PaperPreview;
class Prompts;
class SaveDocument;

// The header as the game shows it with `name` inserted after `position`
// characters of it; a position of 0 (as the game stores it) leaves the header alone.
QString EstimateHeaderText(const QString& header, const QString& name, long long position);

class LetterEditor : public QDialog {
    Q_OBJECT
  public:
    // A tool window of `parent` over the letters of `document`.
    LetterEditor(SaveDocument& document, Prompts& prompts, QWidget* parent = nullptr);

    // Index of the letter shown (0 "P1-1" to 39 "P4-10"); kept for the whole run.
    int currentLetter() const { return current_; }
    // The paper style field names one of the 68 paper styles ("00" to "67").
    bool paperStyleValid() const;
    // The field's two digits when valid, otherwise empty.
    QString paperStyle() const;
    // Some field differs from what was last loaded or applied.
    bool hasUnappliedChanges() const;

    // Controls.
    QLabel* headerLabel;           // "Header:"
    QLabel* footerLabel;           // "Footer:"
    QLabel* bodyLabel;             // "Body:"
    QLabel* nameLabel;             // "Name:"
    QLabel* namePositionLabel;     // name position
    QLabel* paperStyleLabel;       // paper style
    QLabel* presentLabel;          // present
    QLabel* inGameViewLabel;       // "In-Game View"
    QLabel* upperBarMark;          // bar mark above the body
    QLabel* lowerBarMark;          // bar mark below the body
    QLabel* upperUnderscoreMark;   // "__" above the body
    QLabel* lowerUnderscoreMark;   // "__" below the body
    QLabel* upperEstimationLabel;  // "Estimation" above the body
    QLabel* lowerEstimationLabel;  // "Estimation" below the body
    QLabel* bodyWrapNote;          // "Body text will wrap"
    QLabel* letterLabel;           // "Letter:"
    QComboBox* letterBox;
    QLineEdit* nameEdit;             // name
    QLineEdit* namePositionEdit;     // name position
    QLineEdit* paperStyleEdit;       // paper style, two digits
    QLineEdit* presentEdit;          // present
    LimitedTextEdit* bodyEdit;       // body
    LimitedTextEdit* headerEdit;     // header
    LimitedTextEdit* footerEdit;     // footer
    QPlainTextEdit* headerEstimate;  // the header as the game shows it
    QPushButton* applyButton;        // Apply
    QPushButton* previewButton;      // ">"

    // The paper style preview. The program entry sets it; without one the editor
    // works alone.
    PaperPreview* paperPreview = nullptr;

    // Handlers.
    void onShown();
    void onHidden();
    void onLetterChosen();
    void onHeaderChanged();
    void onNameChanged();
    void onNamePositionChanged();
    void onPaperStyleChanged();
    void onApplyClicked();
    void onPreviewClicked();
    void estimateHeader();

    // The close box and Escape: with unapplied changes, asks first.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void createControls();
    void guarded(const std::function<void()>& body);
    // Stores the fields; false when nothing was stored (the reason was shown).
    bool apply();
    // Before unapplied changes would be lost: Apply, Discard or Cancel. True when
    // the caller may go on.
    bool settleUnapplied();
    // Loads the current letter into the fields; what was typed and not applied is lost.
    void showLetter();
    void clearFields();
    qm::LetterTexts fieldTexts() const;
    void markPaperStyle(bool valid);

    SaveDocument& document_;
    Prompts& prompts_;
    int current_ = 0;
    // The fields' texts as last loaded or applied.
    qm::LetterTexts shown_;
    // Shown on the paper style field while it holds a stored style it cannot show.
    QString storedStyleNote_;
};
