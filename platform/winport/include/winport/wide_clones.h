#pragma once
// QB_WIDE_CLONES before a function builds it twice, for AVX2 and for the
// baseline, the clone chosen when the library loads. Only for kernels whose
// clones give the same bits: no fused multiply-add (`avx2` alone does not
// enable it) and each sum in a fixed order in its own lane.
//
// The resolver runs while the loader relocates the library. The fuzz build
// instruments every function for coverage, and ThreadSanitizer every
// function's entry, that resolver too, and their hooks cannot be called yet
// (the program faults in the loader before main): there the baseline alone
// is built.

#define QB_WIDE_CLONES __attribute__((target_clones("avx2", "default")))
#if defined(__SANITIZE_THREAD__)
#undef QB_WIDE_CLONES
#define QB_WIDE_CLONES
#elif defined(__has_feature)
#if __has_feature(coverage_sanitizer) || __has_feature(thread_sanitizer)
#undef QB_WIDE_CLONES
#define QB_WIDE_CLONES
#endif
#endif
