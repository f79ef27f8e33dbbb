/*
 * Builds the status panel's captions, value boxes and three message lines, all placed from
 * layout.h, and gives the rest of the interface access to them by ValueBox. The Captions table,
 * not the loop index, decides which caption labels which box, through buddies set while each box
 * is made. A box may carry an accessible name, and SpokenValue prefers it over the shown text.
 * Retranslate only rewrites the captions, so figures and log lines keep their texts.
 */
#include "ui/statuspanel.h"

#include "game/levels.h"
#include "ui/accessibility.h"
#include "ui/japanesefont.h"
#include "ui/labels.h"
#include "ui/layout.h"

#include <QCoreApplication>
#include <QLabel>

namespace dovik {

using namespace layout;

namespace {

// A place in the client area, in the panel's own coordinates.
QRect InPanel(const QRect &geometry)
{
    return geometry.translated(-StatusArea.topLeft());
}

} // namespace

StatusPanel::StatusPanel(QWidget *client) : QWidget(client)
{
    setObjectName(QStringLiteral("statusPanel"));
    setGeometry(StatusArea);

    // The loop reads one Captions entry for each index below ValueBoxCount, and caption c need not
    // label box c.
    for (int c = 0; c < ValueBoxCount; ++c) {
        const layout::Caption &caption = Captions[c];
        QLabel *label = MakeLabel(this, QLatin1String(caption.name), InPanel(caption.geometry));
        label->setFont(JapaneseGothic(CaptionPixels, true));
        label->setPalette(LabelPalette(caption.colour, Grey));
        label->setAlignment(caption.alignment | Qt::AlignVCenter);
        captions_[c] = label;
    }
    for (int i = 0; i < ValueBoxCount; ++i) {
        valueBoxes_[i] = MakeSunkenBox(this, QLatin1String(ValueBoxNames[i]),
                                       InPanel(QRect(ValueBoxCorners[i], ValueBoxSize)), ValueBoxText,
                                       ValueBoxGround);
        valueBoxes_[i]->setFont(JapaneseGothic(ValueBoxPixels, true));
        valueBoxes_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valueBoxes_[i]->setIndent(0);
        // Before its first text, which a screen reader may already be reading.
        MakeValueBox(valueBoxes_[i]);
        // Searches the whole table for each caption that names box i; a box that no caption names
        // gets no buddy.
        for (int c = 0; c < ValueBoxCount; ++c)
            if (Index(Captions[c].valueBox) == i)
                captions_[c]->setBuddy(valueBoxes_[i]);
        // The cave level starts as the default level's name and every other figure starts at 0.
        valueBoxes_[i]->setText(i == Index(ValueBox::CaveLevel) ? LevelName(DefaultLevel) : QStringLiteral("0"));
    }

    // The frame is not kept; the message lines lie over it in its colours.
    MakeSunkenBox(this, QStringLiteral("messageFrame"), InPanel(MessageFrame), MessageText, MessageGround);
    for (int i = 0; i < 3; ++i) {
        messageLines_[i] = MakeLabel(this, QStringLiteral("messageLine(%1)").arg(i), InPanel(layout::MessageLine(i)));
        messageLines_[i]->setPalette(LabelPalette(MessageText, MessageGround));
        messageLines_[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    Retranslate();
}

void StatusPanel::Retranslate()
{
    // The captions are translated as the main window's, where they stood first.
    for (int c = 0; c < ValueBoxCount; ++c)
        captions_[c]->setText(QCoreApplication::translate("dovik::MainWindow", Captions[c].text));
}

bool StatusPanel::SetValue(ValueBox box, const QString &text)
{
    QLabel *label = valueBoxes_[Index(box)];
    // Compared before setText, so that setting "12" over "12" returns false.
    const bool changed = label->text() != text;
    label->setText(text);
    return changed;
}

QString StatusPanel::SpokenValue(ValueBox box) const
{
    const QLabel *label = valueBoxes_[Index(box)];
    // An empty accessible name falls back to the visible text.
    return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
}

void StatusPanel::SetSpokenValue(ValueBox box, const QString &name)
{
    valueBoxes_[Index(box)]->setAccessibleName(name);
}

QString StatusPanel::Caption(ValueBox box) const
{
    for (int c = 0; c < ValueBoxCount; ++c)
        if (Captions[c].valueBox == box)
            return captions_[c]->text();
    // A box that no caption names gives an empty string.
    return QString();
}

void StatusPanel::SetMessageLine(int line, const QString &text)
{
    if (line >= 0 && line < 3)
        messageLines_[line]->setText(text);
}

} // namespace dovik
