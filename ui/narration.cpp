#include "ui/narration.h"

#include <QCoreApplication>

#include <algorithm>

namespace dovik {

namespace {

// A log line may end without a stop, as ピモ's 「…」 do; a reader then runs
// it into the next one.
QString Sentence(const QString &text)
{
    static const QString stops = QStringLiteral("。！？!?.」』\"”…");
    if (text.isEmpty() || stops.contains(text.back()))
        return text;
    return text + QCoreApplication::translate("dovik::Narration", "。");
}

} // namespace

void Narration::Figure(int place, const QString &caption, const QString &value)
{
    //: A figure as read out, as in スコア 190.
    figures_[place] = QCoreApplication::translate("dovik::Narration", "%1 %2").arg(caption, value);
}

QString Narration::Take(int lastLines)
{
    QStringList said;
    const qsizetype from = lastLines < 0 ? 0 : std::max<qsizetype>(0, parts_.size() - lastLines);
    for (qsizetype i = from; i < parts_.size(); ++i)
        said.append(Sentence(parts_[i]));
    QStringList figures;
    for (const auto &[place, figure] : figures_)
        figures.append(figure);
    if (!figures.isEmpty())
        said.append(Sentence(figures.join(QCoreApplication::translate("dovik::Narration", "、"))));
    Drop();
    return said.join(QLatin1Char(' '));
}

void Narration::Drop()
{
    parts_.clear();
    figures_.clear();
}

} // namespace dovik
