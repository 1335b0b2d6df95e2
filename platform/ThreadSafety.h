#pragma once

// Clang's thread-safety attributes, which its -Wthread-safety checks at compile time: which
// mutex guards a field, which a function needs held. Other compilers see nothing.
#if defined(__clang__)
#define DUEBOOK_THREAD_ATTRIBUTE(x) __attribute__((x))
#else
#define DUEBOOK_THREAD_ATTRIBUTE(x)
#endif

#define CAPABILITY(x) DUEBOOK_THREAD_ATTRIBUTE(capability(x))
#define SCOPED_CAPABILITY DUEBOOK_THREAD_ATTRIBUTE(scoped_lockable)
#define GUARDED_BY(x) DUEBOOK_THREAD_ATTRIBUTE(guarded_by(x))
#define REQUIRES(...) DUEBOOK_THREAD_ATTRIBUTE(requires_capability(__VA_ARGS__))
#define EXCLUDES(...) DUEBOOK_THREAD_ATTRIBUTE(locks_excluded(__VA_ARGS__))
#define ACQUIRE(...) DUEBOOK_THREAD_ATTRIBUTE(acquire_capability(__VA_ARGS__))
#define RELEASE(...) DUEBOOK_THREAD_ATTRIBUTE(release_capability(__VA_ARGS__))
