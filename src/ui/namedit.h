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
class TForm1;

class TForm5 : public QDialog {
    Q_OBJECT
  public:
    TForm5(TForm1& form1, Prompts& prompts);

    // Opens the window modally; returns when it is closed.
    int ShowModal();

    // File offset of the chosen slot's CreatorTown field; none while no slot is chosen.
    std::optional<std::uint32_t> BaseOffset() const { return base_; }

    // Controls.
    QComboBox* ComboBox1;
    QLabel* Label1;
    QLineEdit* Edit1;  // PatternName
    QLabel* Label2;
    QLineEdit* Edit2;  // CreatorName
    QLabel* Label3;
    QLineEdit* Edit3;  // CreatorTown
    QPushButton* Button1;

    // Handlers.
    void ComboBox1Change();
    void Button1Click();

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
    void store(const Field& field);

    TForm1& form1_;
    Prompts& prompts_;
    std::optional<std::uint32_t> base_;
    std::array<Field, 3> fields_;  // in the order Apply writes them: Edit1, Edit2, Edit3
};
