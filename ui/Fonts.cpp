#include "Fonts.h"

#include <QStringList>

namespace fonts {
namespace {

const QString AskedFace = QStringLiteral("ＭＳ ゴシック");
// Gothic faces whose full-width advance equals their size, in order of preference:
// IPAGothic comes with Debian's fonts-ipafont-gothic.
const QStringList SquareGothicFaces = {QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"),
                                       QStringLiteral("TakaoGothic"), QStringLiteral("VL Gothic"),
                                       QStringLiteral("Noto Sans Mono CJK JP")};

void RegisterSubstitutes()
{
    // The asked face stays the label's font family; only its resolution changes.
    if (QFont::substitutes(AskedFace).isEmpty())
        QFont::insertSubstitutions(AskedFace, SquareGothicFaces);
}

} // namespace

QFont QuestionFont()
{
    RegisterSubstitutes();
    QFont font(AskedFace);
    font.setPointSizeF(15.75);
    font.setWeight(QFont::Normal);
    return font;
}

QFont InterfaceFont()
{
    QFont font(SquareGothicFaces.first());
    font.setPixelSize(10);
    return font;
}

} // namespace fonts
