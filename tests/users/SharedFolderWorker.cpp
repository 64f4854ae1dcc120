// One computer of a school lab whose program folder is shared with others:
// for the given time it records results of its own exercises into learner
// 1's results file and creates and deletes profiles in the shared user list.
// At the end it prints what it left behind: "result <file> <score>" for its
// last score of each exercise, "profile <name>" for each profile it kept.
#include "users/FileLock.h"
#include "users/ProfileDirectory.h"
#include "users/ResultsStore.h"
#include "users/SafeFileWriter.h"
#include "users/UserFiles.h"

#include "course/TDrzewo.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <map>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <Users folder> <tag> <seconds>\n", argv[0]);
        return 2;
    }
    const QString users = QString::fromLocal8Bit(argv[1]);
    const QString tag = QString::fromLocal8Bit(argv[2]);
    const qint64 durationMs = QByteArray(argv[3]).toLongLong() * 1000;

    TDrzewo tree;
    TElement* lesson = tree.Append(nullptr);
    lesson->FileName = QStringLiteral("lekcja_%1.xml").arg(tag);
    std::vector<TElement*> exercises;
    for (int i = 0; i < 10; ++i) {
        TElement* exercise = tree.Append(lesson);
        exercise->FileName = QStringLiteral("%1_%2.xml").arg(tag).arg(i);
        exercise->TypCw = 4;
        exercises.push_back(exercise);
    }
    ResultsStore results;
    results.Open(UserFiles::ResultsFilePath(users, 1, 1));
    ProfileDirectory profiles;
    profiles.SetUsersFolder(users);
    std::map<QString, int> lastScores;
    QStringList kept;
    QElapsedTimer clock;
    clock.start();
    int failures = 0;
    for (int round = 0; clock.elapsed() < durationMs; ++round) {
        try {
            TElement* exercise = exercises[round % exercises.size()];
            const int score = (round * 37 + tag.size()) % 101;
            results.Record(*exercise, score);
            lastScores[exercise->FileName] = score;

            profiles.LoadUserList();
            const QString name = QStringLiteral("%1_%2").arg(tag).arg(round);
            profiles.CreateProfile([&] {
                TUser user;
                user.Name = name;
                user.Gender = QStringLiteral("K");
                user.Avatar = 11;
                return user;
            }());
            kept.append(name);
            // Every second profile goes again, by its place in the list as
            // the login screen would delete it.
            if (round % 2 == 1) {
                const QString doomed = kept.takeFirst();
                for (int i = 0; i < profiles.List().Count(); ++i) {
                    if (profiles.List().At(i).Name == doomed) {
                        profiles.DeleteProfile(i);
                        break;
                    }
                }
            }
        } catch (const FileWriteError& error) {
            ++failures;
            std::fprintf(stderr, "%s\n", error.what());
        }
    }
    for (const auto& [file, score] : lastScores)
        std::printf("result %s %d\n", qPrintable(file), score);
    for (const QString& name : kept)
        std::printf("profile %s\n", qPrintable(name));
    return failures == 0 ? 0 : 1;
}
