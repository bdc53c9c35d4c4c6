// A shim for the kill tests, loaded into a program with LD_PRELOAD: every
// fsync first sleeps QMX_FSYNC_DELAY_US microseconds (widening the moments
// in which a save is half done), and every fsync and rename is noted, one
// line each, in the file QMX_FSYNC_LOG names:
//   "begin <path>" when an fsync starts, "fsync <path>" when it is done,
//   "rename <path>" after a rename, with the absolute path of the file.
// The test reads the log to time its kills and to see the folder synced.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static void note(const char* what, const char* path) {
    const char* log = getenv("QMX_FSYNC_LOG");
    if (!log) return;
    char line[PATH_MAX + 32];
    const int length = snprintf(line, sizeof line, "%s %s\n", what, path);
    if (length <= 0 || length >= (int)sizeof line) return;
    const int fd = open(log, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    // One write with O_APPEND: a line is never split, whenever the kill comes.
    const ssize_t written = write(fd, line, (size_t)length);
    (void)written;
    close(fd);
}

static void pathOfFd(int fd, char* path, size_t size) {
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, size - 1);
    path[n > 0 ? n : 0] = '\0';
}

static void pauseAWhile(void) {
    const char* text = getenv("QMX_FSYNC_DELAY_US");
    const long us = text ? strtol(text, NULL, 10) : 0;
    if (us <= 0) return;
    struct timespec wait = {us / 1000000, (us % 1000000) * 1000};
    while (nanosleep(&wait, &wait) != 0) {
    }
}

int fsync(int fd) {
    static int (*realFsync)(int);
    if (!realFsync) realFsync = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    char path[PATH_MAX];
    pathOfFd(fd, path, sizeof path);
    note("begin", path);
    pauseAWhile();
    const int result = realFsync(fd);
    note("fsync", path);
    return result;
}

int rename(const char* from, const char* to) {
    static int (*realRename)(const char*, const char*);
    if (!realRename) realRename = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    const int result = realRename(from, to);
    char path[PATH_MAX];
    if (result == 0 && realpath(to, path)) note("rename", path);
    return result;
}
