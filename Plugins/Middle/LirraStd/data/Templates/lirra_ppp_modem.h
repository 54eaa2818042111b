/* lirra_ppp_modem.h: how the Lirra PPP driver drives a modem's lines on a
 * board without lines of its own for them: the modem is told by AT
 * commands alone, and the carrier is taken as present while the link is
 * up. Copied by the configurator as it is. */
#ifndef LIRRA_PPP_MODEM_H
#define LIRRA_PPP_MODEM_H

#define LIRRA_PPP_MODEM_HAS_DTR 0 /* no line to hang up with: "+++" and ATH */
#define LIRRA_PPP_MODEM_HAS_DCD 0 /* no carrier line: LCP echo tells a lost link */
#define LIRRA_PPP_MODEM_RESET "ATZ\r"
#define LIRRA_PPP_MODEM_ECHO_OFF "ATE0\r"
#define LIRRA_PPP_MODEM_HANGUP "ATH0\r"
#define LIRRA_PPP_MODEM_GUARD_MS 1000U /* silence around "+++" */

#endif /* LIRRA_PPP_MODEM_H */
