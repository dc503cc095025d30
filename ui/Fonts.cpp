#include "Fonts.h"

#include <QStringList>

namespace fonts {
namespace {

const QString AskedFace = QStringLiteral("ＭＳ ゴシック");

// The faces each desktop offers. Japanese Windows has the asked face itself;
// elsewhere a Gothic face whose full-width advance equals its size stands in
// for it, in order of preference. Wine shows Windows programs the Linux faces,
// so the Windows list ends with those.
#ifdef Q_OS_WIN
// "MS Gothic" is the asked face's English name, on Windows in other languages
// with the Japanese supplemental fonts.
const QStringList SquareGothicFaces = {QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"),
                                       QStringLiteral("Noto Sans Mono CJK JP")};
// Japanese interface faces of Windows. MS UI Gothic, on every Japanese Windows,
// comes first: its lines are as high as its size, so the two lines of step 4
// fit the 25-pixel box that Yu Gothic UI's taller lines would overflow.
const QStringList InterfaceFaces = {QStringLiteral("MS UI Gothic"), QStringLiteral("Meiryo UI"),
                                    QStringLiteral("Yu Gothic UI"), QStringLiteral("IPAGothic")};
#else
// IPAGothic comes with Debian's fonts-ipafont-gothic.
const QStringList SquareGothicFaces = {QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"),
                                       QStringLiteral("TakaoGothic"), QStringLiteral("VL Gothic"),
                                       QStringLiteral("Noto Sans Mono CJK JP")};
// One family only: a list makes fontconfig sort every face at start-up.
const QStringList InterfaceFaces = {QStringLiteral("IPAGothic")};
#endif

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
    QFont font;
    font.setFamilies(InterfaceFaces);
    font.setPixelSize(10);
    return font;
}

} // namespace fonts
