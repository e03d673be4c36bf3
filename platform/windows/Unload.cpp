// MinGW's thread library, which is linked into the DLL, takes a thread-local storage slot at every load and never gives
// it back. A process has 1,088 of them, and the library aborts it when none is left. So the linker is told to route the
// library's call of TlsAlloc through here, and the slot is freed at unload.
#include <windows.h>

extern const decltype(&TlsAlloc) RealTlsAlloc asm("___real__imp__TlsAlloc@0");

namespace {

DWORD Slot = TLS_OUT_OF_INDEXES;

DWORD WINAPI TakeSlot() { return Slot = RealTlsAlloc(); }

struct SlotGuard {
  ~SlotGuard() { TlsFree(Slot); }
};

// Made first, so that it goes after everything that may still use the slot.
[[gnu::init_priority(101)]] const SlotGuard Guard;

}  // namespace

extern const decltype(&TlsAlloc) WrappedTlsAlloc asm("___wrap__imp__TlsAlloc@0") = TakeSlot;
