#include "core/messagesink.h"

namespace {
thread_local MessageSink *sinkOfThisThread = nullptr;
} // namespace

MessageSink *MessageSink::ofThisThread()
{
    return sinkOfThisThread;
}

MessageSink::Scope::Scope(MessageSink *sink) : outer(sinkOfThisThread)
{
    sinkOfThisThread = sink;
}

MessageSink::Scope::~Scope()
{
    sinkOfThisThread = outer;
}
