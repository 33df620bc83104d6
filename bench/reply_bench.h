// Whole computer replies at "Computer - Hard" over fixed computer-against-computer games:
// Replies/<player>, reporting the median, 99th percentile and maximum time per reply.
#pragma once

namespace bench {

void RegisterReplyBenchmarks();

}  // namespace bench
