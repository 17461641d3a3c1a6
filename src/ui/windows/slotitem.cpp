#include "windows/slotitem.h"

#include <QColor>
#include <QCoreApplication>
#include <string>

#include "app/savedocument.h"

SlotItem::SlotItem(const QString& label, int slot, const SaveDocument& document)
    : QListWidgetItem(label), slot_(slot), document_(document) {}

QVariant SlotItem::data(int role) const {
    if ((role != Qt::ForegroundRole && role != Qt::ToolTipRole) || !document_.loaded())
        return QListWidgetItem::data(role);
    const qm::PatternRecord pattern = document_.record(slot_);
    const bool empty = pattern.Empty();
    if (role == Qt::ForegroundRole)
        return empty ? QVariant(QColor(0x80, 0x80, 0x80)) : QListWidgetItem::data(role);
    if (empty)
        return QCoreApplication::translate("SlotItem", "empty");
    // As rich text, so that names holding "<" or "&" show as they are.
    auto line = [](const QString& caption, const std::u16string& text) {
        return caption + QString::fromStdU16String(text).toHtmlEscaped();
    };
    return QStringLiteral("<p style='white-space:pre'>") +
           line(QCoreApplication::translate("SlotItem", "Name: "), pattern.PatternName()) +
           QStringLiteral("<br>") +
           line(QCoreApplication::translate("SlotItem", "Creator: "), pattern.CreatorName()) +
           QStringLiteral("<br>") +
           line(QCoreApplication::translate("SlotItem", "Town: "), pattern.CreatorTown()) +
           QStringLiteral("</p>");
}
