#pragma once

namespace engine {

/// Phase one of the frame: hands out the answers that have become due. What a handler asks for in turn is answered on
/// a later frame.
void DeliverServiceAnswers(float realSeconds);

}  // namespace engine
