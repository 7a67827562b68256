/*
 * Strings the live RunLocal objects into an intrusive list, newest first; constinit makes its head
 * ready before any static object's constructor links in.
 */
#include "engine/core/RunLocal.h"

namespace {
constinit RunLocalBase* First = nullptr;
}

RunLocalBase::RunLocalBase(ResetFunction reset) : _Reset(reset), _Next(std::exchange(First, this)) {}

RunLocalBase::~RunLocalBase() {
    RunLocalBase** link = &First;
    while (*link != this) link = &(*link)->_Next;
    *link = _Next;
}

void RunLocalBase::ResetAll() {
    for (RunLocalBase* local = First; local; local = local->_Next) local->_Reset(*local);
}
