// How many lines a label breaks a text into, laid out as the label lays it out.
#pragma once

#include <QFontMetrics>
#include <QLabel>

inline int LinesOf(const QString &text, const QLabel &label, Qt::Alignment alignment = Qt::AlignLeft)
{
    const QFontMetrics metrics(label.font(), &label);
    const QRect bounds = metrics.boundingRect(QRect(0, 0, label.width(), 10000),
                                              int(alignment | Qt::AlignTop | Qt::TextWordWrap), text);
    return (bounds.height() + metrics.leading()) / metrics.lineSpacing();
}
