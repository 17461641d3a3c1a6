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
class Prompts;
class TForm1;

// What the letter editor asks of the paper style preview.
class PaperPreview {
  public:
    virtual ~PaperPreview() = default;
    // Makes the preview visible beside the editor; when it is visible already it is
    // only brought to the front.
    virtual void ShowPreview() = 0;
    virtual void HidePreview() = 0;
    // Starts loading the picture of paper style `digits` ("00" to "67"), visible or not.
    virtual void LoadPaperStyle(const QString& digits) = 0;
};

// A multi-line field in which typing, pasting and dropping stop at `limit`
// characters (a line break counts as one). Text set from code is kept whole, even
// when it is longer.
class LimitedMemo : public QPlainTextEdit {
    Q_OBJECT
  public:
    LimitedMemo(QWidget* parent, int limit);

    // The text as typed: line breaks as '\n', every other character as it is.
    QString text() const;
    // Replaces the text; "\r\n" and '\n' start a new line.
    void setText(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    // Characters that may still be typed in place of the selection.
    int room() const;
    int limit_;
};

// The header as the game shows it with `name` inserted after `position`
// characters of it; a position of 0 (as the game stores it) leaves the header alone.
QString EstimateHeaderText(const QString& header, const QString& name, long long position);

class TForm9 : public QDialog {
    Q_OBJECT
  public:
    TForm9(TForm1& main, Prompts& prompts, QWidget* parent = nullptr);

    // Index of the letter shown (0 "P1-1" to 39 "P4-10"); kept for the whole run.
    int CurrentLetter() const { return current_; }
    // The paper style field names one of the 68 paper styles ("00" to "67").
    bool PaperStyleValid() const;
    // The field's two digits when valid, otherwise empty.
    QString PaperStyle() const;

    // Controls.
    QLabel* Label1;   // "Header:"
    QLabel* Label2;   // "Footer:"
    QLabel* Label3;   // "Body:"
    QLabel* Label4;   // "Name:"
    QLabel* Label5;   // name position
    QLabel* Label6;   // paper style
    QLabel* Label7;   // present
    QLabel* Label8;   // "In-Game View"
    QLabel* Label9;   // bar mark above the body
    QLabel* Label10;  // bar mark below the body
    QLabel* Label11;  // "__" above the body
    QLabel* Label12;  // "__" below the body
    QLabel* Label13;  // "Estimation" above the body
    QLabel* Label14;  // "Estimation" below the body
    QLabel* Label15;  // "Body text will wrap"
    QLabel* Label16;  // "Letter:"
    QComboBox* ComboBox1;
    QLineEdit* Edit1;       // name
    QLineEdit* Edit2;       // name position
    QLineEdit* Edit3;       // paper style, two digits
    QLineEdit* Edit4;       // present
    LimitedMemo* Memo1;     // body
    LimitedMemo* Memo2;     // header
    LimitedMemo* Memo3;     // footer
    QPlainTextEdit* Memo4;  // the header as the game shows it
    QPushButton* Button1;   // Apply
    QPushButton* Button2;   // ">"

    // The paper style preview. The program entry sets it; without one the editor
    // works alone.
    PaperPreview* Form11 = nullptr;

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormHide();
    void ComboBox1Change();
    void Memo2Change();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Button1Click();
    void Button2Click();
    void EstimateHeader();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void createControls();
    void guarded(const std::function<void()>& body);
    // Loads the current letter into the fields; what was typed and not applied is lost.
    void ShowLetter();
    void clearFields();
    qm::LetterTexts fieldTexts() const;
    void markPaperStyle(bool valid);

    TForm1& main_;
    Prompts& prompts_;
    int current_ = 0;
    // Shown on the paper style field while it holds a stored style it cannot show.
    QString storedStyleNote_;
};
