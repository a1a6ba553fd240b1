// The horizontal driver's start when memory runs out. This executable
// replaces the global allocation functions, so that the n-th allocation
// can be made to fail; it holds no other test.

#include <gtest/gtest.h>

#include <calcframe/messages.h>

#include <cstdlib>
#include <new>

#include "drive2d/h2d_models.h"

namespace {

// Allocations still allowed before one fails; negative: none fails.
int g_allocationsLeft = -1;

void* Allocate(std::size_t bytes) {
    if (g_allocationsLeft == 0) {
        g_allocationsLeft = -1;
        throw std::bad_alloc();
    }
    if (g_allocationsLeft > 0) --g_allocationsLeft;
    if (void* block = std::malloc(bytes ? bytes : 1)) return block;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t bytes) { return Allocate(bytes); }
void* operator new[](std::size_t bytes) { return Allocate(bytes); }
// The library's nothrow forms would otherwise allocate elsewhere than these
// deletes free (a sort's temporary buffer uses them).
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    try {
        return Allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t bytes, const std::nothrow_t& tag) noexcept { return operator new(bytes, tag); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

namespace {

using namespace drivetest;

TEST(DriveH2DMemory, InitReportsEveryFailedAllocationAndTheDriverRecovers) {
    ModelBuilder b;
    b.Slab(b.Rect(0, 0, 2, 1, 0.5), 1e4, 0.3, 0.1);
    CFemEasyH2D driver;
    driver.m_pFemData = &b.model;
    // The n-th allocation of Init fails, for n = 0, 1, ... until Init
    // needs fewer: each failure gives 0, the message, no trees, and a fill
    // that stops at once.
    int failures = 0;
    for (int n = 0; n < 100; ++n) {
        calcframe::ResetMessageState();
        driver.Clear();
        g_allocationsLeft = n;
        const int result = driver.Init();
        const bool failed = g_allocationsLeft == -1 && result == 0;
        g_allocationsLeft = -1;
        if (!failed) {
            EXPECT_EQ(result, 1) << n;
            break;
        }
        ++failures;
        EXPECT_EQ(CountMessages("有限类初始化时分配内存出错"), 1) << n;
        EXPECT_EQ(driver.m_pEleTree, nullptr) << n;
        EXPECT_EQ(driver.m_pNodeTree, nullptr) << n;
        EXPECT_EQ(driver.FillFemData(), 0) << n;
        EXPECT_TRUE(driver.m_nodes.empty()) << n;
    }
    EXPECT_GE(failures, 2);  // both trees allocate
    // A later start succeeds and the driver meshes as usual.
    EXPECT_EQ(Fill(driver, b.model), 1);
    EXPECT_EQ(driver.m_elements.size(), 16u);
}

}  // namespace
