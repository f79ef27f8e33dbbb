#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// A PulseAudio server of the test's own, with no sound card: a private runtime
// folder and socket, no default modules and so no output until the test loads a
// null sink. Clients reach it through PULSE_SERVER, which start() sets for this
// process and its children, so nothing else on the machine is heard or touched.
class PulseServer {
public:
    ~PulseServer()
    {
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            if (!server_.waitForFinished(5000))
                server_.kill();
            server_.waitForFinished(5000);
        }
    }

    // Empty on success, else what went wrong.
    QString start()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (program.isEmpty())
            return QStringLiteral("pulseaudio is not installed (make setup installs it)");
        if (!dir_.isValid())
            return QStringLiteral("no temporary folder");
        QDir(dir_.path()).mkpath(QStringLiteral("home"));
        QDir(dir_.path()).mkpath(QStringLiteral("run"));
        socket_ = dir_.filePath(QStringLiteral("native"));

        // The client side first: no autospawned server of its own, only ours.
        const QString clientConf = dir_.filePath(QStringLiteral("client.conf"));
        QFile conf(clientConf);
        if (!conf.open(QIODevice::WriteOnly) || conf.write("autospawn = no\n") < 0)
            return QStringLiteral("cannot write ") + clientConf;
        conf.close();
        qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + socket_));
        qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(clientConf));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir_.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir_.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("PULSE_STATE_PATH"), dir_.filePath(QStringLiteral("home")));
        server_.setProcessEnvironment(env);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.setStandardOutputFile(dir_.filePath(QStringLiteral("server.log")));
        // -n: none of the default modules, so the server has no output at all.
        // Left behind by a killed test, it ends 30 s after its last client.
        server_.start(program, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                                QStringLiteral("--exit-idle-time=30"), QStringLiteral("--use-pid-file=no"),
                                QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=stderr"),
                                QStringLiteral("-L"),
                                QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket_});
        if (!server_.waitForStarted(10000))
            return QStringLiteral("pulseaudio did not start: ") + server_.errorString();

        QElapsedTimer waited;
        waited.start();
        while (!pactl({QStringLiteral("info")})) {
            if (server_.state() == QProcess::NotRunning || waited.elapsed() > 20000)
                return QStringLiteral("pulseaudio did not answer; its log: ") + log();
            QTest::qWait(100);
        }
        return QString();
    }

    // Runs pactl against this server; true when it succeeded.
    bool pactl(const QStringList &arguments, QString *output = nullptr)
    {
        QProcess process;
        process.start(QStringLiteral("pactl"), arguments);
        if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0)
            return false;
        if (output)
            *output = QString::fromUtf8(process.readAllStandardOutput());
        return true;
    }

    // Loads a null sink named name; returns its module index, or -1.
    int addNullSink(const QString &name)
    {
        QString index;
        if (!pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                    QStringLiteral("sink_name=") + name},
                   &index))
            return -1;
        bool ok = false;
        const int module = index.trimmed().toInt(&ok);
        return ok ? module : -1;
    }

    bool removeModule(int module)
    {
        return pactl({QStringLiteral("unload-module"), QString::number(module)});
    }

    QString log() const
    {
        QFile file(dir_.filePath(QStringLiteral("server.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll().right(2000)) : QString();
    }

private:
    QTemporaryDir dir_;
    QString socket_;
    QProcess server_;
};
