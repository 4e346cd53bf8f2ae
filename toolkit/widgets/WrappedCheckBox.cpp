// SPDX-License-Identifier: MIT

#include "WrappedCheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int CaptionFlags =
    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
} // namespace

WrappedCheckBox::WrappedCheckBox(const QString &caption, QWidget *parent)
    : CheckBox(caption, parent)
{
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QRect WrappedCheckBox::captionRect(int width, int height) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, width, height);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
}

int WrappedCheckBox::heightForWidth(int width) const
{
    // The caption's width does not depend on the height, so any height finds it.
    const QRect caption = captionRect(width, 1000);
    const QRect needed =
        fontMetrics().boundingRect(QRect(0, 0, caption.width(), 1000), CaptionFlags, text());
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this);
    return qMax(needed.height(), indicator) + 4;
}

QSize WrappedCheckBox::sizeHint() const
{
    // As wide as it stands, as high as its caption needs at that width.
    return {width(), heightForWidth(width())};
}

QSize WrappedCheckBox::minimumSizeHint() const
{
    return sizeHint();
}

void WrappedCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the tick mark alone; the caption follows, broken into lines.
    option.text.clear();
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_CheckBox, option);

    const QRect area = captionRect(width(), height());
    style()->drawItemText(&painter, area, CaptionFlags, palette(), isEnabled(), caption,
                          QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = fontMetrics().boundingRect(area, CaptionFlags, caption).adjusted(-2, -1, 2, 1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrappedCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}
