#include "game/cavedealer.h"
#include "game/cavenumber.h"
#include "sound/cueplayer.h"
#include "sound/cuesound.h"
#include "ui/boardview.h"
#include "ui/closeonsignal.h"
#include "ui/datafolders.h"
#include "ui/firstframe.h"
#include "ui/japanesefont.h"
#include "ui/language.h"
#include "ui/mainwindow.h"
#include "ui/pictures.h"
#include "ui/session.h"
#include "ui/version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLibrary>
#include <QProxyStyle>
#include <QTextStream>

#include <optional>

namespace {

// Message-box buttons carry their text only, like every other button of the game.
class PlainButtonsStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Prints where the cues, the sound module and the record file are; 0 when all
// ten cues are there and the module loads.
int CheckData()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString cueFolder = dovik::CueFolder(programFolder);
    QTextStream out(stdout);
    // A deferred player names the cue files without reaching the audio system.
    const dovik::CuePlayer player(cueFolder, dovik::CuePlayer::Deferred{});
    int found = 0;
    for (const QString &cue : dovik::CuePlayer::CueTexts()) {
        const QString file = player.CueFile(cue);
        if (QFileInfo(file).isFile())
            ++found;
        else
            out << "missing cue: " << file << '\n';
    }
    out << "cues: " << found << " of " << dovik::CuePlayer::CueTexts().size() << " in "
        << cueFolder << "/snd\n";
    // Loading the module maps the audio libraries but makes no sound.
    QLibrary module(dovik::SoundModuleFile(programFolder));
    const bool moduleLoads = module.resolve(dovik::MakeCueSoundName) != nullptr;
    if (moduleLoads)
        out << "sound module: " << module.fileName() << '\n';
    else
        out << "missing sound module: " << module.errorString() << '\n';
    out << "record file: " << dovik::RecordFile(programFolder) << '\n';
    out << "runs from: " << (dovik::RunsFromBuildFolder(programFolder) ? "build folder" : "install")
        << '\n';
    return found == dovik::CuePlayer::CueTexts().size() && moduleLoads ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Dovik"));
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                                .arg(dovik::VersionMajor)
                                                .arg(dovik::VersionMinor)
                                                .arg(dovik::VersionRevision));

    // The command line is read before any window system is touched, so --help,
    // --version and a wrong option work without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString program = QFileInfo(arguments.value(0, QStringLiteral("dovik"))).fileName();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Dovik: guide Pimo through a cave of face-down panels to its treasure."));
    // Not addHelpOption: its --help-all lists Qt's own options, which are not taken
    // here since the command line is read before Qt starts.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption checkData(
        QStringLiteral("check-data"),
        QStringLiteral("Print where the sound cues, the sound module and the record file are,"
                       " then exit; the exit status is 0 when all ten cues are found and the"
                       " sound module loads."));
    parser.addOption(checkData);
    const QCommandLineOption cave(
        QStringLiteral("cave"),
        QStringLiteral("Play cave NUMBER first, as the About box shows it, to replay a game:"
                       " the same cave and the same clicks play the same game. The first of its"
                       " ten digits is the level: 1 Easy, 2 Normal, 3 Hard."),
        QStringLiteral("NUMBER"));
    parser.addOption(cave);
    const auto wrongCommandLine = [&program](const QString &error) {
        QTextStream(stderr) << program << ": " << error << "\nTry '" << program
                            << " --help' for more information.\n";
        return 2;
    };
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty())
        return wrongCommandLine(parser.positionalArguments().isEmpty()
                                    ? parser.errorText()
                                    : QStringLiteral("Unexpected argument '%1'.")
                                          .arg(parser.positionalArguments().first()));
    std::optional<quint32> firstCave;
    if (parser.isSet(cave)) {
        firstCave = dovik::ParseCaveNumber(parser.value(cave));
        if (!firstCave)
            return wrongCommandLine(
                QStringLiteral("'%1' is no cave number: give the ten digits the About box shows,"
                               " the first of them 1, 2 or 3.")
                    .arg(parser.value(cave)));
    }
    if (parser.isSet(help)) {
        // Without an application object the help text cannot know the program's name.
        QTextStream(stdout) << parser.helpText().replace(QStringLiteral("<executable_name>"), program);
        return 0;
    }
    if (parser.isSet(version)) {
        QTextStream(stdout) << "dovik " << QCoreApplication::applicationVersion() << '\n';
        return 0;
    }
    if (parser.isSet(checkData)) {
        QCoreApplication app(argc, argv);
        return CheckData();
    }

    QApplication app(argc, argv);
    QApplication::setStyle(new PlainButtonsStyle);
    // The id of the desktop entry, the metainfo and the icons; Wayland's app id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.dovik.Dovik"));
    QApplication::setFont(dovik::DefaultGothic());
    // The saved choice, else the desktop's languages; before the window's first text.
    dovik::ApplyLanguage(dovik::StartLanguage());

    const QString programFolder = QCoreApplication::applicationDirPath();
    dovik::CuePlayer::SetSoundModule(dovik::SoundModuleFile(programFolder));
    // Made before the session and ended after it: its game draws from it.
    dovik::CaveDealer chance(firstCave);
    dovik::Session session(chance, dovik::RecordFile(programFolder), dovik::CueFolder(programFolder));
    dovik::MainWindow window(session, 1.0);
    dovik::CloseOnSignal closeOnSignal(&window);
    QObject::connect(&window, &dovik::MainWindow::programEnding, &app, [] { QCoreApplication::exit(0); });
    // Reading the icon is no part of the first view (its image readers take
    // longer than the board); the window takes it once the view is up.
    dovik::AfterFirstFrame::Run(window.board(), [] {
        QApplication::setWindowIcon(dovik::Pictures::WindowIcon());
    });
    dovik::ReportFirstFrameIfAsked(window.board());
    window.show();
    return app.exec();
}
