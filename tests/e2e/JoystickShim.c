/* SPDX-License-Identifier: Zlib */
/* A joystick for programs under a display without one, loaded with LD_PRELOAD: opening
   /dev/input/js0 gives one end of a socketpair that answers the Linux joystick ioctls, so that
   Allegro's own Linux joystick driver runs on it. The pad is VANTREL_JS_AXES axes (8 if unset)
   and VANTREL_JS_BUTTONS buttons (11), whose axes start at the values listed in VANTREL_JS_REST
   (comma-separated, 0 for those not listed), sent as the kernel's initial events. Every byte
   written to the FIFO named by VANTREL_JS_FEED is passed on to the socket: the test writes
   struct js_event records there. An event whose type also has the bit 0x40 (TAP) is a tap:
   the program reads it without the bit, and its release (the value 0) is queued as soon as the
   program has read it, so that the press lasts one poll of the joystick, however loaded the
   machine. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/joystick.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#define TAP 0x40

static int program_end = -1;
static int feed_end = -1;
/* The release of the tap that the program read last, while it is still to be queued. */
static struct js_event release;
static int releasing = 0;
static pthread_mutex_t reading = PTHREAD_MUTEX_INITIALIZER;

static int setting(const char* name, int otherwise) {
    const char* value = getenv(name);
    return value != NULL && *value != '\0' ? atoi(value) : otherwise;
}

static void send_event(unsigned char type, unsigned char number, short value) {
    struct js_event e;
    memset(&e, 0, sizeof e);
    e.type = type;
    e.number = number;
    e.value = value;
    if (write(feed_end, &e, sizeof e) != (ssize_t)sizeof e) {
        perror("joystick shim: initial event");
    }
}

/* The kernel's initial state: one event a button and an axis, at rest. */
static void send_rest(void) {
    const char* rest = getenv("VANTREL_JS_REST");
    int axes = setting("VANTREL_JS_AXES", 8);
    int buttons = setting("VANTREL_JS_BUTTONS", 11);
    int i;
    for (i = 0; i < buttons; ++i) {
        send_event(JS_EVENT_BUTTON | JS_EVENT_INIT, (unsigned char)i, 0);
    }
    for (i = 0; i < axes; ++i) {
        short value = 0;
        if (rest != NULL && *rest != '\0') {
            char* end = NULL;
            value = (short)strtol(rest, &end, 10);
            rest = *end == ',' ? end + 1 : end;
        }
        send_event(JS_EVENT_AXIS | JS_EVENT_INIT, (unsigned char)i, value);
    }
}

/* Passes what the test writes to the FIFO on to the program's end of the socket. */
static void* relay(void* unused) {
    char bytes[256];
    const char* path = getenv("VANTREL_JS_FEED");
    int fifo;
    ssize_t got;
    (void)unused;
    if (path == NULL || (fifo = open(path, O_RDONLY)) < 0) {
        return NULL;
    }
    while ((got = read(fifo, bytes, sizeof bytes)) > 0) {
        if (write(feed_end, bytes, (size_t)got) != got) {
            break;
        }
    }
    close(fifo);
    return NULL;
}

static int open_pad(int flags) {
    int ends[2];
    pthread_t thread;
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) {
        return -1;
    }
    program_end = ends[0];
    feed_end = ends[1];
    if ((flags & O_NONBLOCK) != 0) {
        fcntl(program_end, F_SETFL, fcntl(program_end, F_GETFL) | O_NONBLOCK);
    }
    send_rest();
    if (pthread_create(&thread, NULL, relay, NULL) == 0) {
        pthread_detach(thread);
    }
    return program_end;
}

/* The next definition of `name`, the C library's: copied out of dlsym()'s object pointer, which
   ISO C does not let a cast turn into a function pointer. */
static void next_symbol(const char* name, void* function, size_t size) {
    void* found = dlsym(RTLD_NEXT, name);
    memcpy(function, &found, size);
}

static int real_open(const char* name, const char* path, int flags, mode_t mode) {
    int (*next)(const char*, int, ...);
    next_symbol(name, &next, sizeof next);
    return next(path, flags, mode);
}

/* The pad for its path, every other file as the C library opens it. */
static int open_as(const char* name, const char* path, int flags, mode_t mode) {
    if (strcmp(path, "/dev/input/js0") == 0 && program_end < 0) {
        return open_pad(flags);
    }
    return real_open(name, path, flags, mode);
}

int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        va_list args;
        va_start(args, flags);
        mode = (mode_t)va_arg(args, int);
        va_end(args);
    }
    return open_as("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        va_list args;
        va_start(args, flags);
        mode = (mode_t)va_arg(args, int);
        va_end(args);
    }
    return open_as("open64", path, flags, mode);
}

static ssize_t real_read(int fd, void* bytes, size_t count) {
    ssize_t (*next)(int, void*, size_t);
    next_symbol("read", &next, sizeof next);
    return next(fd, bytes, count);
}

/* The program's reads of the pad, one event each, so that a tap is the last event its read
   returns. Allegro's driver reads until nothing is left: the read after a tap answers so, ending
   that poll, and queues the release for the next poll (behind what the test sent since). */
static ssize_t read_pad(void* bytes, size_t count) {
    struct js_event e;
    ssize_t got;
    if (releasing) {
        releasing = 0;
        if (write(feed_end, &release, sizeof release) != (ssize_t)sizeof release) {
            perror("joystick shim: release of a tap");
        }
        errno = EAGAIN;
        return -1;
    }
    if (count < sizeof e) {
        /* Too short for an event: nothing to look for. */
        return real_read(program_end, bytes, count);
    }
    got = real_read(program_end, &e, sizeof e);
    if (got == (ssize_t)sizeof e && (e.type & TAP) != 0) {
        e.type &= (unsigned char)~TAP;
        release = e;
        release.value = 0;
        releasing = 1;
    }
    if (got > 0) {
        memcpy(bytes, &e, (size_t)got);
    }
    return got;
}

ssize_t read(int fd, void* bytes, size_t count) {
    ssize_t got;
    if (fd < 0 || fd != program_end) {
        return real_read(fd, bytes, count);
    }
    pthread_mutex_lock(&reading);
    got = read_pad(bytes, count);
    pthread_mutex_unlock(&reading);
    return got;
}

static int answer_ioctl(unsigned long request, void* arg) {
    if (request == JSIOCGVERSION) {
        *(int*)arg = JS_VERSION;
    } else if (request == JSIOCGAXES) {
        *(unsigned char*)arg = (unsigned char)setting("VANTREL_JS_AXES", 8);
    } else if (request == JSIOCGBUTTONS) {
        *(unsigned char*)arg = (unsigned char)setting("VANTREL_JS_BUTTONS", 11);
    } else if (_IOC_TYPE(request) == 'j' && _IOC_NR(request) == _IOC_NR(JSIOCGNAME(0))) {
        snprintf((char*)arg, _IOC_SIZE(request), "%s", "vantrel test pad");
    } else {
        errno = EINVAL;
        return -1;
    }
    return 0;
}

int ioctl(int fd, unsigned long request, ...) {
    va_list args;
    void* arg;
    va_start(args, request);
    arg = va_arg(args, void*);
    va_end(args);
    if (fd >= 0 && fd == program_end) {
        return answer_ioctl(request, arg);
    }
    {
        int (*next)(int, unsigned long, ...);
        next_symbol("ioctl", &next, sizeof next);
        return next(fd, request, arg);
    }
}
