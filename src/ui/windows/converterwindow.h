#pragma once

// The converter: turns an Anicro Desapro design (.acs) into a pattern file (.pat)
// beside it. A small tool window with an Open button, a preview of the design
// and a progress label; it works on files only.

#include <QDialog>
#include <QImage>

#include "app/prompts.h"

class QLabel;
class QPushButton;

// The 32 x 32 preview of the converted design.
class ConvertPreview : public QWidget {
    Q_OBJECT
  public:
    explicit ConvertPreview(QWidget* parent);

    const QImage& picture() const { return picture_; }
    QImage& canvas() { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
};

class ConverterWindow : public QDialog {
    Q_OBJECT
  public:
    explicit ConverterWindow(Prompts& prompts, QWidget* parent = nullptr);

    QPushButton* openButton;  // Open
    ConvertPreview* designPreview;
    QLabel* progressLabel;  // progress
    FileDialogSettings openDialog;

    void setUpDialog();
    void showStartState();
    void onOpenClicked();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void setProgress(const QString& text);

    Prompts& prompts_;
};
