#ifndef MESSAGESINK_H
#define MESSAGESINK_H

#include <QString>

// Where the messages Qt logs on a thread go instead of stderr: the capture
// of the file a thread reads, on that thread and on the threads a library
// decodes that file with, so that a decoder's remark reaches the report of
// its file wherever it was made.
class MessageSink
{
public:
    // Takes one message; called from any thread that logs into the sink.
    virtual void take(const QString &message) = 0;

    // The sink of the calling thread's messages; null when they go on to
    // the handler Qt had before.
    static MessageSink *ofThisThread();

    // While alive, the calling thread's messages go to sink.
    class Scope
    {
    public:
        explicit Scope(MessageSink *sink);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        MessageSink *outer;
    };

protected:
    ~MessageSink() = default;
};

#endif // MESSAGESINK_H
