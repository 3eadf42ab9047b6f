#!/usr/bin/env python3
"""check_boxes_paper.py FOLDER: every box text and every newspaper headline
of a vt_sweep run, each against the event it tells.

FOLDER holds one folder a country (bench/sweep/sweep.sh's layout). Each box
of boxes.txt is known by its string (the ids of BOX_TEXTS, their words read
from assets/strings.txt); each headline of the day by the kind of event that
made it (the paper's "claim" lines). For each text: how often it was shown,
how often its words claimed what the world did not hold, and an example.
A text no check can judge is counted all the same ("-"), so that a text that
appears where none was expected is seen. Exit status 1 when any claim failed.
"""
import collections
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_sweep as cs  # noqa: E402  (its readers: countries, boxes, messages, dates)

STRINGS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'strings.txt')


def load_strings():
    out = {}
    for line in open(STRINGS, encoding='cp1252'):
        if line.startswith('#') or '\t' not in line:
            continue
        k, _, v = line.rstrip('\n').partition('\t')
        if k.isdigit():
            out[int(k)] = v.replace('\\n', '\n').replace('\\t', '\t').replace('\\\\', '\\')
    return out


def pattern(text):
    """A string's words as a pattern over the box as boxes.txt writes it
    (new lines as blanks): each insert any words, a number any number, each
    insert a group named by its number ("a1", "a2"), a second use of an
    insert the same words again."""
    text = text.replace('\n', ' ')
    parts = re.split(r'(%\d+!s!|%\d+!d!|%%|\((?:es|s)\))', text)
    rx, named = '', set()
    for p in parts:
        m = re.fullmatch(r'%(\d+)!([sd])!', p)
        if m:
            name = 'a' + m.group(1)
            if name in named:
                rx += f'(?P={name})'
            else:
                named.add(name)
                rx += f'(?P<{name}>.*?)' if m.group(2) == 's' else f'(?P<{name}>-?\\d+)'
        elif p == '%%':
            rx += '%'
        elif p in ('(es)', '(s)'):
            # "match(es)" reads "match" or "matches" once the number is known.
            rx += '(?:' + re.escape(p) + '|' + p[1:-1] + ')?'
        else:
            rx += re.escape(p)
    return re.compile('^' + rx + '$', re.S)


class Inserts(dict):
    """A box's inserts by number: g[1] is the text's %1."""
    def __missing__(self, k):
        return ''


# ---- every box the game can show in play, by string id: what posts it ----
# (id, what posts it). The table in docs/box-and-paper-claims.md says what
# each claims; the predicates below judge those the recorded facts can.
BOX_TEXTS = {
    25: 'a youth of 18 nearing the end of his youth contract',
    32: 'a player refuses to renew his contract',
    39: 'a player asks for a new contract',
    44: 'a player suspended',
    50: 'the manager of the month',
    54: 'the human manager resigns (1/3)', 55: 'the human manager resigns (2/3)', 56: 'the human manager resigns (3/3)',
    61: 'a bid with a sell-on clause', 62: 'a free-transfer bid', 10202: 'a bid without a sell-on clause',
    65: "a computer club's player not for sale", 66: 'a bid refused',
    68: 'a loan request', 73: 'a scout too many',
    93: 'fans welcome a signing', 94: 'fans welcome a signing (2)', 96: 'fans upset by a sale',
    97: 'a player has joined the club',
    103: 'the board: the squad is too small',
    108: "the board: contract run out, released",
    117: 'a man picked who is injured', 118: 'a man picked who is suspended',
    586: 'a shirt with no man selected',
    123: 'a refused transfer request (1)', 124: 'a refused transfer request (2)', 125: 'a refused transfer request (3)',
    126: 'a refused transfer request (4)', 127: 'a refused transfer request (5)', 129: 'a refused transfer request (6)',
    130: 'a refused transfer request (7)',
    132: 'a transfer request', 136: 'the board suggest a free transfer',
    140: 'the board sack the manager',
    146: 'a loan ended, the man gone back', 147: 'the board refuse to cover the overdraft',
    150: 'the board advise buying in a position', 151: 'a man very tired',
    152: 'the worst disciplinary record', 153: 'a poor disciplinary record', 154: 'calm things down on the pitch',
    327: 'a ridiculous tactic: warned', 328: 'a ridiculous tactic again: sacked',
    340: 'a loan ended, not extended', 341: 'a loan may be extended',
    400: 'not enough money for a player',
    536: 'a cup draw',
    864: 'the pre-season hint', 865: 'game over, no money', 959: 'too few fit men',
    32872: "another club's job offered", 32873: 'a sell-on share received', 32874: 'a sell-on share paid',
    32875: 'a player gone at the end of his contract', 32876: "the board's new contract offered",
    32890: 'a loan out may be extended', 32892: "a staff member's contract runs out today",
    32893: 'a staff member has left', 32896: 'the domestic season has finished',
    32920: 'the board raised a loan to clear the overdraft', 32923: 'sacked: financial ruin',
    32927: 'the board are worried about the finances', 32871: 'the end of the game',
    31: 'a player will retire when his contract ends', 42: 'a player has retired',
    47: 'the board: the price is too low', 48: 'the board: the price is under the least',
    70: 'a loan refused', 134: 'a player listed at his own request', 135: 'a player listed, unhappy',
    137: 'a player released on a free transfer',
    323: 'a man has resumed training', 788: 'recovered from injury', 789: 'finally recovered from injury',
    790: 'a good recovery from injury', 791: 'an excellent recovery from injury',
    793: 'surgery successful', 794: 'complications in surgery', 795: 'slight complications in surgery',
    796: 'surgery very successful',
    1153: 'a second coach', 1154: 'a second physio', 1155: 'a second youth coach', 1156: 'a second assistant',
    37000: 'a deal off: no room in the squad', 37001: 'a deal to proceed with', 37002: 'a bid blocked: no funds',
    37003: 'a target signed elsewhere', 600: 'the squad is full', 32862: 'enough players in the position',
    30: "a staff member's contract nears its end", 148: 'no head coach', 149: 'no head physio',
    32906: 'no assistant manager', 32907: 'no youth coach', 32908: 'no scouts',
    53611: 'Manager Vacancies: the club is not interested', 53620: 'Manager Vacancies: welcome to the new club',
    32863: 'the season: champions', 32864: 'the season: champions and promoted', 32865: 'the season: play-offs won',
    32867: 'the season: relegated', 32868: 'the season: promoted', 32895: 'the season: bottom of the league',
    32869: 'a cup won (1)', 32870: 'a cup won (2)',
    298: 'Friendlies: a friendly refused', 300: 'Friendlies: a friendly accepted',
    304: 'Friendlies: a club that refused before', 944: 'Friendlies: a friendly arranged already',
    957: 'Friendlies: the club is unavailable that day',
}


def box_matchers(strings):
    out = []
    for i, what in BOX_TEXTS.items():
        if i in strings:
            out.append((i, what, pattern(strings[i])))
    # A longer text first: a short one may match the start of a longer one's words.
    out.sort(key=lambda x: -len(strings[x[0]]))
    return out


# ---- what the checks read beside a box ----

def desk_facts(base, country):
    """(date, 'M3') -> the desk's facts at the end of that day; and the
    day before each date, per manager."""
    facts, order = {}, collections.defaultdict(list)
    path = f'{base}/{country}/facts.txt'
    if not os.path.exists(path):
        return facts, order
    for line in open(path, encoding='utf-8'):
        if line.startswith('#'):
            continue
        p = line.rstrip('\n').split(' | ')
        if len(p) < 3:
            continue
        date, m = p[0], p[1]
        f = dict(date=date, employed=p[2] != 'out of work', club=p[2])
        for part in p[3:]:
            k, _, v = part.partition(' ')
            try:
                f[k] = int(v)
            except ValueError:
                f[k] = v
        facts[(date, m)] = f
        order[m].append(date)
    return facts, order


def before(order, m, date):
    """The date of the manager's last facts before `date`."""
    days = order.get(m, [])
    k = cs.date_key(date)
    prev = [d for d in days if cs.date_key(d) < k]
    return prev[-1] if prev else None


def slot_of(mgr):
    # "M3 P.Hill" -> "M3"
    return mgr.split(' ', 1)[0]


def day_messages(base, country):
    out = collections.defaultdict(list)
    for m in cs.messages(base, country):
        out[(m['date'], slot_of(m['mgr']))].append(m)
    return out


def cup_ties(base, country):
    """Every cup tie the paper reported played: (cup name, home, away)."""
    ties = set()
    for line in open(f'{base}/{country}/paper.txt', encoding='utf-8'):
        if not line.startswith('cup '):
            continue
        head, _, results = line.rstrip('\n')[4:].partition(': ')
        cup = head.split(', ')[0]
        for r in results.split('; '):
            m = re.match(r'(.*) \d+-\d+ (.*)$', r)
            if m:
                ties.add((cup, m.group(1), m.group(2)))
    return ties


def paper_matches(base, country):
    """[(date, clubs named in the day's results, league and cup)] in paper order."""
    days = []
    for line in open(f'{base}/{country}/paper.txt', encoding='utf-8'):
        if line.startswith('==== '):
            days.append((line[5:].split(' | ')[0], set()))
        elif days and (line.startswith('results ') or line.startswith('cup ')):
            for r in line.rstrip('\n').partition(': ')[2].split('; '):
                m = re.match(r'(.*) \d+-\d+ (.*)$', r)
                if m:
                    days[-1][1].update([m.group(1), m.group(2)])
    return days


def season_outcomes(base, country):
    """slot -> [(date, club, the club's season's end)] from careers.txt."""
    out = collections.defaultdict(list)
    for line in open(f'{base}/{country}/careers.txt', encoding='utf-8'):
        p = line.rstrip('\n').split(' | ')
        if line.startswith('season end') and len(p) == 4 and p[1].startswith('M'):
            out[p[1]].append((p[0][len('season end '):], p[2], p[3]))
    return out


def season_end_days(base, country):
    days = set()
    for line in open(f'{base}/{country}/careers.txt', encoding='utf-8'):
        m = re.match(r'season end (.*?) \| ', line)
        if m:
            days.add(m.group(1))
    return days


class Context:
    def __init__(self, base, country):
        self.country = country
        self.facts, self.order = desk_facts(base, country)
        self.msgs = day_messages(base, country)
        self.ties = cup_ties(base, country)
        self.season_ends = season_end_days(base, country)
        self.matches = paper_matches(base, country)
        self.outcomes = season_outcomes(base, country)
        self.boxes_by_day = collections.defaultdict(list)

    def outcome(self, b):
        """The season's end of the desk's club nearest the box, within two weeks."""
        k = cs.date_key(b['date'])
        best = None
        for date, club, what in self.outcomes.get(slot_of(b['mgr']), []):
            d = cs.date_key(date)
            gap = abs((d[0] * 372 + d[1] * 31 + d[2]) - (k[0] * 372 + k[1] * 31 + k[2]))
            if club == b['club'] and gap <= 14 and (best is None or gap < best[0]):
                best = (gap, what)
        return best[1] if best else None

    def after(self, b):
        return self.facts.get((b['date'], slot_of(b['mgr'])))

    def next(self, b):
        days = self.order.get(slot_of(b['mgr']), [])
        k = cs.date_key(b['date'])
        later = [d for d in days if cs.date_key(d) > k]
        return self.facts.get((later[0], slot_of(b['mgr']))) if later else None

    def previous(self, b):
        d = before(self.order, slot_of(b['mgr']), b['date'])
        return self.facts.get((d, slot_of(b['mgr']))) if d else None

    def codes(self, b, *codes):
        return [m for m in self.msgs.get((b['date'], slot_of(b['mgr'])), []) if m['code'] in codes]


def still_in_post(b, c, g):
    # A step's boxes bear the day it started on or the day it moved to: the
    # desk is read at the end of each.
    a, n = c.after(b), c.next(b)
    return (a is None or a['employed']) and (n is None or n['employed'])


def out_of_work(b, c, g):
    # The desk keeps its club until the next day's step: out of work then.
    a, n = c.after(b), c.next(b)
    return (a is not None and not a['employed']) or (n is not None and not n['employed'])


def contract_ran_out(b, c, g):
    p = c.previous(b)
    return p is None or not p['employed'] or p.get('contract', 0) < 1


def bid_is_the_sale(b, c, g):
    if not b['answer'].startswith('Accept'):
        return True
    return any(m['ins'][0] == g[2] and m['ins'][1] == g[3] and m['ins'][2] == g[1] for m in c.codes(b, 86, 88))


def season_is(b, c, words):
    what = c.outcome(b)
    return what is None or words in what.split(' (')[0]


def plays_no_more(b, c):
    k = cs.date_key(b['date'])
    ends = sorted(cs.date_key(d) for d in c.season_ends if cs.date_key(d) >= k)
    end = ends[0] if ends else (9999, 0, 0)
    days = [(cs.date_key(d), clubs) for d, clubs in c.matches]
    at = next((i for i, (dk, _) in enumerate(days) if dk >= k), len(days))
    return not any(b['club'] in clubs for dk, clubs in days[at + 2:] if dk <= end)


def dirtier(b):
    """The clubs of the desk's division with more discipline points than
    his club, as the box was shown ("..., fair play 3/20 (14 pts), 5 dirtier")."""
    m = re.search(r'\(\d+ pts\), (\d+) dirtier', b['line'].split(' | ')[3])
    if not m:
        raise SystemExit('boxes.txt records no dirtier clubs beside the fair play place: a run of an older vt_sweep')
    return int(m.group(1))


def dirtier_half(b):
    # The board ranks clubs level on points in the order of its sort: the
    # club may stand anywhere in its tie, so its dirtier clubs are the least
    # of its ranks, and that must lie in the dirtier half.
    return b['place'] is not None and 2 * dirtier(b) < b['place']['n'] - 1


def drawn_tie_played(b, c, g):
    home, _, away = g[2].partition(' - ')
    if b['club'] not in (home, away):
        return False
    # The paper reports the country's own cups; a federation's cup is not judged.
    cups = [cup for cup in {t[0] for t in c.ties} if g[1].startswith(cup)]
    return not cups or any((cup, home, away) in c.ties for cup in cups)


# Each: id -> (the claim in words, predicate(box, context, groups) -> True when
# it holds). A box whose id has none is counted, not judged.
BOX_CLAIMS = {
    140: ('he has been sacked: out of work after the day', out_of_work),
    328: ('he has been sacked: out of work after the day', out_of_work),
    32923: ('he has been sacked: out of work after the day', out_of_work),
    108: ('his contract has run out: it had under a year to run the day before', contract_ran_out),
    32876: ('his contract has run out: it had under a year to run the day before', contract_ran_out),
    32927: ('"you will be sacked" if it falls further: still in post', still_in_post),
    327: ('a warning: still in post', still_in_post),
    32920: ('the loan clears the overdraft: the balance after it (the Financial Director\'s 121) is not negative',
            lambda b, c, g: not any('-' in m['ins'][1] for m in c.codes(b, 121))),
    147: ('there is an overdraft: the balance in the same day\'s 120 is negative',
          lambda b, c, g: all('-' in m['ins'][0] for m in c.codes(b, 120))),
    96: ('"you\'ve sold" him: a sale for a fee (86 or 88 names him the same day), not a free release, '
         'and not the board\'s sale of a worried board (32927 the same day)',
         lambda b, c, g: any(m['ins'][0] == g[1] for m in c.codes(b, 86, 88)) and
         not any('The board are extremely worried' in x['text'] for x in c.boxes_by_day[(b['date'], slot_of(b['mgr']))])),
    93: ('"you have signed" him: 87, 89 or 95 names him the same day',
         lambda b, c, g: any(m['ins'][0] == g[1] for m in c.codes(b, 87, 89, 95))),
    94: ('"you have signed" him: 87, 89 or 95 names him the same day',
         lambda b, c, g: any(m['ins'][0] == g[1] for m in c.codes(b, 87, 89, 95))),
    10202: ('an accepted bid is the sale: its sum and buyer are the sale\'s (86 or 88 the same day)',
            lambda b, c, g: bid_is_the_sale(b, c, g)),
    61: ('an accepted bid is the sale: its sum and buyer are the sale\'s (86 or 88 the same day)',
         lambda b, c, g: bid_is_the_sale(b, c, g)),
    44: ('suspended for one match or more', lambda b, c, g: int(g[2]) >= 1),
    118: ('a suspension of one match or more', lambda b, c, g: int(g[2]) >= 1),
    536: ("the drawn tie is his club's and is played (the paper reports it in that cup)",
          lambda b, c, g: drawn_tie_played(b, c, g)),
    50: ('he is the manager of the month, of his club', lambda b, c, g: g[3] == b['mgr'].split(' ', 1)[1] and
         g[4] == b['club']),
    32896: ("the domestic season has finished: his club plays no more match before the season's end "
            "(a paper two days on or later, to the season's end, reports none of his)", lambda b, c, g: plays_no_more(b, c)),
    # The desk is read as the box is shown, the moment the board ranks the
    # division: the club against every other club's discipline points.
    152: ('"the worst disciplinary record in the division": no club of the division has more discipline points',
          lambda b, c, g: dirtier(b) == 0),
    153: ('"the club\'s poor disciplinary record": four clubs or fewer with more discipline points, '
          'in the dirtier half', lambda b, c, g: dirtier(b) <= 4 and dirtier_half(b)),
    154: ('calm things down, or suspensions will be commonplace: nine clubs or fewer with more discipline '
          'points, in the dirtier half', lambda b, c, g: dirtier(b) <= 9 and dirtier_half(b)),
    25: ('a youth asked while the squad has room (under 30 the day before)',
         lambda b, c, g: (c.previous(b) or {}).get('squad', 0) < 30),
    32872: ("a job offered: a club that has no manager", None),
    32863: ('champions: the club finished first', lambda b, c, g: season_is(b, c, 'champion')),
    32864: ('champions and promoted', lambda b, c, g: season_is(b, c, 'champion, promoted')),
    32865: ('promoted through the play-offs', lambda b, c, g: season_is(b, c, 'play-off winner')),
    32868: ('promoted', lambda b, c, g: season_is(b, c, 'promoted')),
    32867: ('relegated', lambda b, c, g: season_is(b, c, 'relegated')),
    32895: ('finished bottom of the league', lambda b, c, g: season_is(b, c, 'bottom')),
}


def check_boxes(base, country, strings, matchers, results):
    c = Context(base, country)
    boxes = list(cs.boxes(base, country))
    for b in boxes:
        c.boxes_by_day[(b['date'], slot_of(b['mgr']))].append(b)
    for b in boxes:
        for hit in box_hits(b['text'], matchers):
            judge_box(b, hit, c, country, results)


def box_hits(text, matchers):
    """The string of a box, or of each of its paragraphs where the team
    check lists several (one blank line between them, two blanks here)."""
    def one(t):
        for i, what, rx in matchers:
            m = rx.match(t)
            if m:
                return (i, what, Inserts({int(k[1:]): v for k, v in m.groupdict().items()}))
        return None
    whole = one(text)
    if whole:
        return [whole]
    parts = [one(t) for t in text.split('  ')]
    if len(parts) > 1 and all(parts):
        return parts
    return [None]


def judge_box(b, hit, c, country, results):
    key = f'box {hit[0]}: {hit[1]}' if hit else 'box without a known string'
    r = results.setdefault(key, dict(shown=collections.Counter(), failed=collections.Counter(), example=None,
                                     claim='-', judged=False))
    r['shown'][country] += 1
    if not hit:
        if r['example'] is None:
            r['example'] = f'[{country}] {b["line"]}'
        return
    claim = BOX_CLAIMS.get(hit[0])
    if not claim or not claim[1]:
        return
    r['claim'], r['judged'] = claim[0], True
    if not claim[1](b, c, hit[2]):
        r['failed'][country] += 1
        if r['example'] is None:
            r['example'] = f'[{country}] {b["line"]}'


# ---- the paper's headlines ----

def kv(facts):
    out = {}
    for part in facts.split('; '):
        k, _, v = part.partition('=')
        out[k.strip()] = v
    return out


def career_moves(base, country):
    """Manager name -> [(date, from, to)] of the human managers."""
    names, moves = {}, collections.defaultdict(list)
    for line in open(f'{base}/{country}/careers.txt', encoding='utf-8'):
        p = line.rstrip('\n').split(' | ')
        if line.startswith('join '):
            slot, _, name = p[1].partition(' ')
            names[slot] = name
        elif line.startswith('move '):
            frm, _, to = p[2].partition(' -> ')
            moves[names.get(p[1], p[1])].append((p[0][5:], frm, to))
    return moves


def played(f):
    return f.get('played') == '1'


def goals(f):
    return int(f.get('home goals', 0)), int(f.get('away goals', 0))


def places(f):
    return int(f.get('home place', 0) or 0), int(f.get('away place', 0) or 0)


# ---- headlines that set two clubs against each other ----

# kind -> (first string, count): the texts a headline of the kind is made from.
HEADLINE_TEXTS = {'big win': (547, 10), 'draw': (557, 10), 'shock win': (567, 9), 'cup upset': (613, 11),
                  'runners-up': (634, 10)}


def apostrophes(text):
    # The paper writes "CITY'S" and "ROVERS'" where a text has "%2!s!'s".
    return re.sub(r"'[sS](?![A-Za-z])", "'", text).casefold()


def names_in_order(ctx, kind, *inserts):
    """Whether one of the kind's texts, with the inserts in the order given
    (%1 the first), reads as the headline: the sides named the right way
    round. Names are compared as the paper prints them, in capitals."""
    first, count = HEADLINE_TEXTS[kind]
    want = apostrophes(ctx['headline'])
    for i in range(first, first + count):
        text = ctx['strings'].get(i)
        if text is None:
            continue
        said = re.sub(r'%(\d+)!([sd])!', lambda m: str(inserts[int(m.group(1)) - 1]), text)
        if apostrophes(said) == want:
            return True
    return False


def sides(f):
    """('home', 'away') as winner and loser of a decided match; None for a
    plain draw or a match not played."""
    if not played(f):
        return None
    if 'winner' in f:
        w = f['winner']
        return None if w == '-' else ('home', 'away') if w == f.get('home') else ('away', 'home')
    hg, ag = goals(f)
    return None if hg == ag else ('home', 'away') if hg > ag else ('away', 'home')


def num(f, key):
    return int(f.get(key, -1) or -1)


def named_winner_first(f, ctx, kind):
    s = sides(f)
    if not s:
        return False
    w, l = s
    return names_in_order(ctx, kind, f.get(w), f.get(l), f.get(f'{w} goals'), f.get(f'{l} goals'))


def smaller_club_won(f):
    # A higher popularity row is a smaller club.
    w, l = sides(f)
    return num(f, f'{w} row') > num(f, f'{l} row') >= 0


def winner_stands_below(f):
    w, l = sides(f)
    wl, ll = num(f, f'{w} level'), num(f, f'{l} level')
    if wl != ll:
        return wl > ll >= 0
    return num(f, f'{w} place') > num(f, f'{l} place')


def shock_holds(f, ctx):
    return named_winner_first(f, ctx, 'shock win') and smaller_club_won(f) and winner_stands_below(f)


def upset_holds(f, ctx):
    return named_winner_first(f, ctx, 'cup upset') and smaller_club_won(f)


def big_win_holds(f, ctx):
    return named_winner_first(f, ctx, 'big win') and abs(goals(f)[0] - goals(f)[1]) >= 3


def draw_holds(f, ctx):
    return played(f) and goals(f)[0] == goals(f)[1] and \
        names_in_order(ctx, 'draw', f.get('home'), f.get('away'), f.get('home goals'), f.get('away goals'))


def runner_up_holds(f, ctx):
    return f.get('club') == f.get("division's runner-up") and \
        names_in_order(ctx, 'runners-up', f.get('club'), f.get("division's champion"))


def sacked_holds(f, ctx):
    # A human manager who went straight to another club left; he was not sacked.
    if f.get('human') != '1':
        return True
    for date, frm, to in ctx['moves'].get(f.get('manager'), []):
        if frm == f.get('club before') and to != 'out of work':
            return False
    return True


# kind -> (what its words claim, predicate(facts, ctx) -> True when it holds;
# ctx['headline'] is the headline judged)
HEADLINE_CLAIMS = {
    'big win': ('a win by three goals or more, played, the winner named as the side that beat the other '
                '("%1 HAMMER %2", "%2 CRUSHED BY %1") with its goals first', big_win_holds),
    'draw': ('a draw, played, the home side named as at home ("%2 HOLD %1 AT HOME")', draw_holds),
    'shock win': ('"LOWLY %1 TOPPLE MIGHTY %2", "SHOCK", "DEFY FORM", "HUMBLED BY": the winner, named so, '
                  'a smaller club (a higher popularity row) standing below the loser (a lower division, '
                  'or below it in the table)', shock_holds),
    'cup upset': ('"GIANT KILLERS %1", "LOWLY %1 KNOCK %2 OUT": the winner, named so, a smaller club '
                  '(a higher popularity row)', upset_holds),
    'champions': ("the division's champion", lambda f, x: f.get('club') == f.get("division's champion")),
    'runners-up': ("the division's runner-up, behind the champion it names (\"%1 COULDN'T CATCH %2\")",
                   runner_up_holds),
    'sacked': ('the manager was sacked by the club named', sacked_holds),
    'new manager': ('the manager is now at a club', lambda f, x: f.get('club now', '-') != '-'),
    'manager of the month': ('the manager of the month', None),
    'suspension': ('a ban of one match or more', lambda f, x: int(f.get('banned matches now', 0)) >= 1),
    'injury': ('an injury of a week or more', lambda f, x: int(f.get('weeks when hurt', 0)) >= 1),
    'transfer': ('the player now at the buying club', lambda f, x: f.get('club now') == f.get('buyer')),
    'back from injury': ('the player fit again', lambda f, x: f.get('injured now') == '0'),
    'top scorer': ("the division's leading scorer",
                   lambda f, x: int(f.get('season goals', 0)) >= int(f.get("division's best", 0))),
    'player of the season': ('the player of the season', None),
    'unknown': ('a headline no event kind made', lambda f, x: False),
}


# The words of a filler that would tell of a result or a club's event. (check_sweep's
# wider FILLER_CLAIMS also takes feature words: "HOW TO TAKE A PENALTY", "AWAY DAYS".)
FILLER_EVENTS = re.compile(r'\b(BEAT|BEATS|BEATEN|WIN|WINS|WON|DRAW|DRAWN|LOSE|LOSES|LOST|SACK|SACKED|SIGNS|SIGNED|'
                           r'CHAMPIONS|RELEGATED|PROMOTED|INJURED|BANNED|SUSPENDED|KNOCKED OUT|CUP EXIT|RECORD FEE|'
                           r'HAT TRICK|THRASH|HAMMER|STUN|SHOCK|UPSET|DEFEAT|VICTORY|GALORE|THRILLER|COMEBACK|\d+ ?- ?\d+)\b')


def check_paper(base, country, strings, results):
    ctx = dict(moves=career_moves(base, country), strings=strings)
    seen = set()
    date = None
    gossip = [pattern(strings[i]) for i in range(49020, 49025) if i in strings]
    fillers = {}
    for i in list(range(20016, 20094)) + list(range(20200, 20235)) + list(range(20400, 20443)):
        if i in strings:
            fillers[strings[i]] = i
    for line in open(f'{base}/{country}/paper.txt', encoding='utf-8'):
        line = line.rstrip('\n')
        if line.startswith('==== '):
            date = line[5:].split(' | ')[0]
            continue
        if line.startswith('story '):
            story = line[6:]
            kind = 'gossip' if any(g.match(story) for g in gossip) else 'story'
            key = f'paper {kind}: ' + ('an invented rumour of a player\'s private life (49020-49024)'
                                       if kind == 'gossip' else 'the country\'s lead story (the shield)')
            r = results.setdefault(key, dict(shown=collections.Counter(), failed=collections.Counter(), example=None,
                                             claim='-', judged=False))
            if (country, story) not in seen:
                seen.add((country, story))
                r['shown'][country] += 1
                if r['example'] is None:
                    r['example'] = f'[{country}] {date} | {story}'
            continue
        if line.startswith('slot '):
            m = re.match(r'slot (\w+) \d+ (fact|filler) (printed|unprinted) \[(.*)\]$', line)
            if m and m.group(2) == 'filler' and m.group(3) == 'printed' and m.group(1) in ('long', 'short', 'feature'):
                text = m.group(4)
                claims = FILLER_EVENTS.search(text) is not None
                key = f'paper filler ({m.group(1)}): ' + ('words that tell of a result or club event' if claims
                                                           else 'words that tell of no event')
                r = results.setdefault(key, dict(shown=collections.Counter(), failed=collections.Counter(),
                                                 example=None, claim='no event claimed', judged=True))
                r['shown'][country] += 1
                if claims:
                    r['failed'][country] += 1
                    if r['example'] is None:
                        r['example'] = f'[{country}] {date} | {text} (string {fillers.get(text, "?")})'
            continue
        if not line.startswith('claim '):
            continue
        m = re.match(r'claim (\d+) (.*?) \| (.*?) \| (.*)$', line)
        if not m:
            continue
        kind, headline, facts = m.group(2), m.group(3), kv(m.group(4))
        # A headline stands for days: judged the first day it is made.
        if (country, headline) in seen:
            continue
        seen.add((country, headline))
        what, pred = HEADLINE_CLAIMS.get(kind, ('?', None))
        ctx['headline'] = headline
        key = f'headline {kind}'
        r = results.setdefault(key, dict(shown=collections.Counter(), failed=collections.Counter(), example=None,
                                         claim=what, judged=pred is not None))
        r['shown'][country] += 1
        if pred and not pred(facts, ctx):
            r['failed'][country] += 1
            if r['example'] is None:
                r['example'] = f'[{country}] {date} | {headline} | {m.group(4)}'


def main():
    bases = sys.argv[1:] or ['sweep-out']
    base = bases[0]
    strings = load_strings()
    matchers = box_matchers(strings)
    results = {}
    countries = cs.countries(base)
    seasons = {c: cs.seasons(base, c) for c in countries}
    for country in countries:
        check_boxes(base, country, strings, matchers, results)
        check_paper(base, country, strings, results)
    print(f'# {base}: ' + ', '.join(f'{c} {s} seasons' for c, s in seasons.items()))
    print('# shown  claim failed  text: what its words claim')
    failed_any = False
    for key in sorted(results, key=lambda k: (k.split(' ')[0], -sum(results[k]['shown'].values()))):
        r = results[key]
        shown, failed = sum(r['shown'].values()), sum(r['failed'].values())
        failed_any |= failed > 0
        mark = f'{failed:6d}' if r['judged'] else '     -'
        print(f'{shown:7d} {mark}  {key}: {r["claim"]}')
        if failed or (not r['judged'] and r['example'] and key.startswith('box without')):
            print('               ' + ', '.join(f'{k} {v}' for k, v in sorted((r['failed'] or r['shown']).items())))
            print('               e.g. ' + (r['example'] or '')[:500])
    sys.exit(1 if failed_any else 0)


if __name__ == '__main__':
    main()
