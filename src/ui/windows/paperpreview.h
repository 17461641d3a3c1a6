#pragma once

#include <QString>

// What the letter editor asks of the paper style preview.
class PaperPreview {
  public:
    virtual ~PaperPreview() = default;
    // Makes the preview visible beside the editor; when it is visible already it is
    // only brought to the front.
    virtual void showPreview() = 0;
    virtual void hidePreview() = 0;
    // Starts loading the picture of paper style `digits` ("00" to "67"), visible or not.
    virtual void loadPaperStyle(const QString& digits) = 0;
    // Why no preview can be shown at all, for the player; empty when one can.
    virtual QString unavailableReason() const { return {}; }
};
