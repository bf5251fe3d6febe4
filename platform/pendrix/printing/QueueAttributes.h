#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

typedef struct _ipp_s ipp_t;

namespace Pendrix {

// The attributes the print system's scheduler reports for one of its
// queues, asked once when the object is made.
class QueueAttributes {
public:
    // Asks for the attributes named in `wanted`; all of them when it is empty.
    explicit QueueAttributes(const QString& queue, const QStringList& wanted = {});
    ~QueueAttributes();
    QueueAttributes(QueueAttributes&&) noexcept;
    QueueAttributes& operator=(QueueAttributes&&) noexcept;

    // Whether the scheduler answered for the queue: false for a queue it does
    // not know and when it cannot be reached.
    bool found() const { return response_ != nullptr; }

    // The attribute's values as the print system writes them (keywords,
    // "true"/"false", "600dpi", "1-99"), joined by commas; empty when absent.
    QString text(const char* name) const;
    // The upper bound of a range attribute.
    std::optional<int> rangeUpper(const char* name) const;

private:
    struct IppDeleter {
        void operator()(ipp_t* ipp) const;
    };
    std::unique_ptr<ipp_t, IppDeleter> response_;
};

} // namespace Pendrix
