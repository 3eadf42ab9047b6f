#!/usr/bin/env python3
"""check_sweep.py FOLDER [FOLDER2]: the kinds of words in vt_sweep's outputs
that do not fit the event, the club's standing or their inserts, counted.

FOLDER holds one folder a country (bench/sweep/sweep.sh's layout), each with
messages.txt, boxes.txt, paper.txt and careers.txt. Each check prints its
count by country, a rate a season and its first example; with FOLDER2 the
counts of both runs stand side by side (a run before and after a change).
A check reads what the pages showed, so it counts the same on any run:
what it counts is what a reader would notice.

Then a table of every inbox code posted: how often, and how often the claim
its words make did not hold by the facts recorded with the message (CLAIMS,
docs/message-claims.md), with an example of each. Any line whose words weigh
two sides (known by its string, the words in assets/strings.txt) is tested
against both clubs' popularity indices in the direction its words claim; a
cup line (CUP_TEXTS) against the round's real stage, the tie's outcome and
the club's division. Then the club news that tells of a cup (news.txt: the
board's word on an exit, the cup won), each text against the same facts.

Exit status 1 when a judged kind counts any line, or a claim did not hold
(a kind or a text the game keeps as its design wrote it, and an observation,
is counted and printed but does not fail the run); else 0.
"""
import collections
import difflib
import glob
import os
import re
import sys


# ---- reading the outputs ----

def countries(base):
    return [os.path.basename(d.rstrip('/')) for d in sorted(glob.glob(base + '/*/'))
            if os.path.exists(d + 'messages.txt')]


def seasons(base, country):
    ends = sum(1 for line in open(f'{base}/{country}/careers.txt', encoding='utf-8')
               if line.startswith('season end') and ' | M' not in line)
    divisions = len({line.split(' | ')[1] for line in open(f'{base}/{country}/careers.txt', encoding='utf-8')
                     if line.startswith('season end') and ' | M' not in line}) or 1
    return max(1, ends // divisions)


def parse_place(place):
    # "Premier League 4/20, 12 played, fair play 3/20 (14 pts), 5 dirtier": the
    # fair-play place is 1 + the clubs with fewer discipline points, "dirtier"
    # the clubs with more (older runs record no dirtier: None).
    m = re.match(r'(.*) (\d+)/(\d+), (\d+) played, fair play (\d+)/(\d+) \((\d+) pts\)(?:, (\d+) dirtier)?', place)
    if not m:
        return None
    return dict(div=m.group(1), pos=int(m.group(2)), n=int(m.group(3)), played=int(m.group(4)),
                fair=int(m.group(5)), pts=int(m.group(7)), dirtier=int(m.group(8)) if m.group(8) else None)


def messages(base, country):
    for line in open(f'{base}/{country}/messages.txt', encoding='utf-8'):
        if line.startswith('#'):
            continue
        line = line.rstrip('\n')
        p = line.split(' | ')
        if len(p) < 8:  # a line cut short by a run still writing
            continue
        date, mgr, club, place, last, code, ins, about = p[:8]
        # The facts the code's words rest on (runs before they were recorded have none).
        facts = {}
        if len(p) > 8 and p[8].startswith('facts: '):
            for part in p[8][len('facts: '):].split('; '):
                k, _, v = part.partition('=')
                facts[k] = v
            p = p[:8] + p[9:]
        said = ' | '.join(p[8:])
        renders = []
        if said != '(no page shows it)':
            for r in said.split(' || '):
                where, _, text = r.partition(': ')
                renders.append((where, text))
        yield dict(base=base, country=country, date=date, mgr=mgr, club=club, place=parse_place(place),
                   last=last.replace('last season: ', ''),
                   code=int(code.split()[0]), meaning=code.partition(' ')[2], ins=ins[1:-1].split('|'), about=about,
                   facts=facts, renders=renders, line=line, shown=said != '(no page shows it)',
                   season=season_of(date))


def boxes(base, country):
    for line in open(f'{base}/{country}/boxes.txt', encoding='utf-8'):
        if line.startswith('#'):
            continue
        line = line.rstrip('\n')
        p = line.split(' | ')
        date, mgr, club, place, last, rest = p[0], p[1], p[2], parse_place(p[3]), p[4], p[5:]
        yield dict(date=date, mgr=mgr, club=club, place=place, last=last.replace('last season: ', ''),
                   answer=rest[0].partition(' -> ')[2], text=' | '.join(rest[1:]), line=line, season=season_of(date))


MONTHS = {m: i for i, m in enumerate('Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec'.split())}


def season_of(date):
    # "Sat 10 Jul 99": a season runs from July.
    p = date.split()
    if len(p) < 4:
        return 0
    year = int(p[3])
    year += 2000 if year < 50 else 1900
    return year if MONTHS.get(p[2], 0) >= 6 else year - 1


def paper_days(base, country):
    day = None
    for line in open(f'{base}/{country}/paper.txt', encoding='utf-8'):
        line = line.rstrip('\n')
        if line.startswith('#'):
            continue
        if line.startswith('==== '):
            if day:
                yield day
            date = line[5:].split(' | ')[0]
            day = dict(date=date, season=season_of(date), events={}, results={}, tables={}, news=[], story='',
                       pages=[], made=[], slots=[], lead='', champions={}, line=line)
            continue
        if line.startswith('  '):
            m = re.match(r'\s+(\d+),\s*(\d+) (.*)$', line)
            if m and day['pages']:
                day['pages'][-1][1].append((int(m.group(1)), int(m.group(2)), m.group(3)))
            continue
        kind, _, rest = line.partition(' ')
        if kind == 'events':
            div, _, ev = rest.partition(' | ')
            day['events'][div] = ev
        elif kind == 'results':
            div, _, r = rest.partition(': ')
            day['results'][div] = r
        elif kind == 'table':
            div, _, t = rest.partition(':')
            day['tables'][div] = t
        elif kind == 'news':
            day['news'].append(rest)
        elif kind == 'story':
            day['story'] = rest
        elif kind == 'page':
            day['pages'].append((rest, []))
        elif kind == 'lead':
            day['lead'] = rest
        elif kind == 'made':
            m = re.match(r'(\d+) (.*) \[(\d+) chars, (printed|not printed)\]$', rest)
            if m:
                day['made'].append(dict(i=int(m.group(1)), text=m.group(2), chars=int(m.group(3)),
                                        printed=m.group(4) == 'printed'))
        elif kind == 'slot':
            m = re.match(r'(\w+) (\d+) (fact|filler) (printed|unprinted) \[(.*)\]$', rest)
            if m:
                day['slots'].append(dict(kind=m.group(1), i=int(m.group(2)), fact=m.group(3) == 'fact',
                                         printed=m.group(4) == 'printed', text=m.group(5)))
        elif line.startswith("division's champion"):
            div, _, club = line[len("division's champion "):].partition(': ')
            day['champions'][div] = re.sub(r' \(\d+\)$', '', club)
    if day:
        yield day


# ---- the checks ----

CHECKS = []


def check(name, source, item, kept=None):
    """A check: `name`, what it reads ('messages', 'boxes', 'paper'), and the
    issue item it belongs to ('99.1 ...', '100.2 ...') or 'new'. A judged
    kind fails the run when it counts any line; one with `kept` (why: an
    observation, or words or a rule the game keeps as its design wrote
    them) is counted and printed only."""
    def wrap(f):
        CHECKS.append(dict(name=name, source=source, item=item, f=f, kept=kept))
        return f
    return wrap


# Why a kind is counted and does not fail the run.
OBSERVATION = 'an observation'


def kept_text(ids):
    return f"the design's own words ({ids}), kept as they stand"


# A club's place in its division's ranking by discipline points may be any
# within its tie of equal points: the fewest clubs on either side of it.
def could_be_in_dirtier_half(p):
    return p['dirtier'] is None or 2 * p['dirtier'] < p['n'] - 1


def could_be_in_cleaner_half(p):
    return 2 * (p['fair'] - 1) < p['n'] - 1


def texts_of(m):
    return [t for _, t in m['renders']]


def said_by(m, where_part):
    return [t for w, t in m['renders'] if where_part in w]


# Messages

@check('202 ("so close to the title last year") to a club that was not a runner-up', 'messages', '99.1 code 202')
def c202(m):
    return m['code'] == 202 and not m['last'].startswith('runner-up, stays')


@check('201 (last season champions) to a club that was not champion', 'messages', '99.1 new season')
def c201(m):
    return m['code'] == 201 and not m['last'].startswith('champion')


@check('205 (play-offs won) to a club that did not win the play-offs', 'messages', '99.1 after a promotion')
def c205(m):
    return m['code'] == 205 and not m['last'].startswith('play-off winner')


@check('203 (promoted) with its division insert empty', 'messages', '99.1 after a promotion')
def c203(m):
    return m['code'] == 203 and not m['ins'][0].strip()


@check('207 ("bottom place in the bottom league") to a club that was not bottom of the bottom division',
       'messages', '99.1 after a relegation')
def c207(m):
    return m['code'] == 207 and not m['last'].startswith('bottom of the bottom division')


@check('200 (welcome to a new job) that names the manager where the club is meant', 'messages', '99.1 code 200')
def c200(m):
    name = m['mgr'].split(' ', 1)[1]
    return m['code'] == 200 and any(name in t for t in texts_of(m))


@check('163/164 (top or near the top of the Fair Play table) to a club in the dirtier half', 'messages',
       '99.2 fair-play review')
def c163(m):
    p = m['place']
    return m['code'] in (163, 164) and p is not None and not could_be_in_cleaner_half(p)


@check('165/166 (bottom or near the bottom of the Fair Play table) to a club in the cleaner half', 'messages',
       '99.2 fair-play review')
def c165(m):
    p = m['place']
    return m['code'] in (165, 166) and p is not None and not could_be_in_dirtier_half(p)


@check('162 (back from suspension) given the whole news sentence', 'messages', '99.2 code 162')
def c162(m):
    return m['code'] == 162 and 'has served his suspension' in m['ins'][0]


@check('the fanzine on transfers (86-97) saying a loan of a man who was not loaned, or the opposite of the sale',
       'messages', '99.3 fanzine')
def cfanzine(m):
    if not 86 <= m['code'] <= 97:
        return False
    chairman = ' '.join(said_by(m, 'Chairman'))
    for t in said_by(m, 'Fanzine'):
        if 'out on loan' in t and 'loan' not in chairman:
            return True
        if 'too cheaply' in t and 'record' in chairman:
            return True
        if 'move on' in t and ('purchase' in chairman or 'signing' in chairman or 'bought' in chairman):
            return True
    return False


@check('Player Comment / assistant speaking of the opening game as still to come after it was played (225-227)',
       'messages', '99.3 Player Comment')
def copening(m):
    return m['code'] in (225, 226, 227) and any(
        re.search(r'nearly upon us|next, boss|opener is the one|is coming|looks for first', t)
        for t in said_by(m, 'person/'))


@check('the friendlies\' words (213-221) speaking of a friendly to come', 'messages', '99.3 Player Comment')
def cfriendly(m):
    # "the next game" after the friendly is no friendly to come.
    return 213 <= m['code'] <= 221 and any(FRIENDLY_TO_COME.search(t) for t in texts_of(m))


FRIENDLY_TO_COME = re.compile(r'\b(next|coming|upcoming) friendly|friendly (is|will be) (coming up|ahead|played)'
                              r'|friendly (today|tomorrow)')


@check('a man on loan into the club saying he is not happy (92)', 'messages', '99.3 code 92')
def c92(m):
    return m['code'] == 92 and any('not happy' in t for t in said_by(m, 'Player Comment'))


@check('words of tiredness (codes 111-114) from a man with energy 95 or more who has missed 5 or more games',
       'messages', '99.3 fitness words')
def cfitness(m):
    if not 111 <= m['code'] <= 114:
        return False
    a = re.search(r'energy (\d+), missed (\d+)', m['about'])
    rested = bool(a) and int(a.group(1)) >= 95 and int(a.group(2)) >= 5
    # The words are what may not fit: a rested man short of games speaks of
    # match sharpness, never of being tired.
    return rested and any(TIRED_WORDS.search(t) for t in texts_of(m))


TIRED_WORDS = re.compile(r'\b(tired|tiring|weary|exhausted|fatigue|jaded|a rest|rested|knackered|leggy)\b', re.I)


DOUBLED = re.compile(r"\b(Cup|Division|League|Shield|Final|Round|Play-offs)\b[\w' .-]{0,3}\b(Cup|division|Division)\b")


def doubled_name(t):
    # "the England League Cup Cup", "Quarter Final Cup", "the Second Division division",
    # "Charity Shield Cup", "Play-offs Cup": a name given the word the text adds.
    return re.search(r"\bCup Cup\b|\bFinal Cup\b|\bRound Cup\b|Division division\b|League division\b|"
                     r"Shield Cup\b|Play-offs Cup\b|Ethniki division|Bundesliga division", t)


@check('a name that already ends in the word the text adds ("Cup Cup", "Quarter Final Cup", "Division division")',
       'messages', '99.4 names')
def cdoubled(m):
    return any(doubled_name(t) for t in texts_of(m))


@check('a cup round\'s name where the text names the round itself ("quarter-finals of the X Quarter Final")',
       'messages', 'new')
def cround(m):
    return any(re.search(r'(quarter-finals?|semi-finals?|final) of the [^.]*(Quarter Final|Semi Final|Final)\b', t)
               for t in texts_of(m))


@check('the bank manager\'s "good order" (53) to an overdrawn manager', 'messages', '99.4 code 53')
def c53(m):
    return m['code'] == 53 and '-' in m['ins'][0]


@check('the bank manager\'s "in order again" (52) on the new game\'s first day', 'messages', '99.4 code 52')
def c52(m):
    return m['code'] == 52 and m['date'] == FIRST_DAY.get(m['country'])


@check('a double blank inside a line where an insert begins with a blank (the coach\'s 42, 64)', 'messages',
       '99.4 double space')
def cdouble(m):
    return m['code'] in (42, 43, 64, 65) and any(re.search(r'[^.!?:\s]  \S', t) for t in texts_of(m))


@check('a double blank inside a line, other codes', 'messages', 'new')
def cdouble2(m):
    return m['code'] not in (42, 43, 64, 65, 162, 197) and any(re.search(r'[^.!?:\s]  \S', t) for t in texts_of(m))


@check('a sacking claimed in words ("been sacked", "sack you", "terminate your contract") to a manager still in '
       'post a week later (76, 123, 59)', 'messages', 'new')
def c76(m):
    return (STILL_IN_POST.get((m['country'], m['mgr'], m['club'], m['date']), False) and
            any(re.search(r'been sacked|sack you|terminate your contract', t) for t in texts_of(m)))


@check('the physio\'s "out for 1 weeks"', 'messages', 'new')
def cweeks(m):
    return any(re.search(r'\b1 weeks\b', t) for t in texts_of(m))


@check('the physio\'s "with a <plural>" ("with a broken ribs", "a ruptured knee ligaments")', 'messages', 'new')
def cplural(m):
    return any(re.search(r'with a [\w ]*(ribs|ligaments|muscles|toes|fingers)\.', t) for t in texts_of(m))


@check('the commercial director\'s "major new sponsorship deal" on every cup draw (24)', 'messages', 'new')
def csponsor(m):
    return m['code'] == 24 and any('sponsorship deal' in t for t in texts_of(m))


# Facts no advisor's rule reads, which a line's words may not claim: the
# crowd (set by both clubs' popularity rows and places, never by a run of
# results), a relegation fight (a league of one division, or its lowest,
# sends nobody down), a cup's television money (television pays weekly, by
# the popularity row), a weekday, a season of the year (the southern leagues
# play on the same calendar), the club's history.
UNREAD_FACTS = [
    ('a crowd', r"ground will be full|ground is packed|coaches are full|staying away|ticket to be had|"
                r"crowds are (growing|falling)|bigger (crowds|gates)"),
    ('a relegation fight', r"relegation fight|dragged into a relegation"),
    ('a cup\'s television money', r"share of the television money"),
    ('a weekday', r"\b(on|since) (saturday|sunday|midweek)\b"),
    ('a season of the year', r"\ball summer\b|\bcome the spring\b"),
    ('the club\'s history', r"greatest day in the club's history|nobody can remember a run"),
]
UNREAD_FACTS_RX = [(what, re.compile(rx, re.I)) for what, rx in UNREAD_FACTS]


@check('a line that claims a fact its rule does not read (' + ', '.join(w for w, _ in UNREAD_FACTS) + ')',
       'messages', '109 unread facts')
def cunreadfact(m):
    return any(rx.search(t) for t in texts_of(m) for _, rx in UNREAD_FACTS_RX)


@check('play-offs called a cup ("Play-offs Cup", "this cup run", "cup final") in the play-off lines', 'messages', 'new')
def cplayoffcup(m):
    return 'Play-offs' in m['ins'][0] and any(re.search(r'cup run|Play-offs Cup|cup final', t) for t in texts_of(m))


@check('the supporters\' view (248) in two voices ("I thought ... so they are not too downhearted")', 'messages',
       'new', kept=kept_text('33370'))
def c248(m):
    return m['code'] == 248 and m['ins'][0].startswith('I thought')


@check('the fan\'s "looking forward to the X draw. Let\'s hope we get a home tie" (24) after the draw was shown',
       'messages', 'new')
def cdrawn(m):
    if m['code'] != 24 or not any('looking forward to the' in t for t in said_by(m, 'Fan')):
        return False
    shown = DRAWS.get((m['country'], m['mgr'], m['ins'][0], m['season']))
    return shown is not None and shown < date_key(m['date'])


@check('the assistant\'s suggested team (197) with a gap where a man is missing ("J.Gray  J.Hunt")', 'messages', 'new')
def c197(m):
    return m['code'] == 197 and any(re.search(r'\S  \S', t) for t in texts_of(m))


@check('a season\'s end or a cup draw no advisor speaks of (18, 21 drawn in a semi-final or final; 40 relegated)',
       'messages', 'new', kept="the design's readers: no hub's table reads 18, 21 or 40")
def cunshownevent(m):
    return not m['shown'] and m['code'] in (18, 21, 40)


@check('a message no page shows (posted, never read)', 'messages', 'new (observation)', kept=OBSERVATION)
def cunshown(m):
    return not m['shown']


@check('a Player Comment message whose id names no man of his squad', 'messages', 'new (observation)',
       kept=OBSERVATION)
def cnoman(m):
    return any('[not shown' in t for t in texts_of(m))


@check('an empty insert or a placeholder left in a line', 'messages', 'none expected')
def cempty(m):
    return any(re.search(r'%\d|!s!|\(\)|\s[,.]\s|\bthe\s+\.|at\s+\.', t) for t in texts_of(m))


@check('a negative sum in a line', 'messages', 'none expected')
def cneg(m):
    return any(re.search(r'£-|-£|\s-\d[\d,.]*(Dr|DM)', t) for t in texts_of(m))


# Boxes

@check('the board\'s "calm things down on the pitch" (154) to a club in the cleaner half', 'boxes', '99.5 box 154')
def b154(b):
    p = b['place']
    return 'calm things down on the pitch' in b['text'] and p is not None and not could_be_in_dirtier_half(p)


@check('a youth\'s contract question asked again in a season after "Reject Offer"', 'boxes', '99.5 youth box')
def byouth(b):
    m = re.search(r'Youth player (\S+) is nearing the end', b['text'])
    if not m:
        return False
    key = (b['country'], b['mgr'], m.group(1), b['season'])
    again = key in YOUTHS_REFUSED
    if b['answer'].startswith('Reject'):
        YOUTHS_REFUSED.add(key)
    return again


@check('the season\'s-end "take any actions at the club" to a manager out of work', 'boxes', '99.5 season end')
def bseasonend(b):
    return 'take any actions at the club in the close season' in b['text'] and b['club'] == 'out of work'


@check('the pre-season hint shown more than once a season to a manager', 'boxes', '99.5 pre-season hint')
def bhint(b):
    if 'the new season is approaching' not in b['text']:
        return False
    key = (b['country'], b['mgr'], b['season'])
    HINTS[key] += 1
    return HINTS[key] > 1


@check('a bid between two human managers with "0% sell on clause"', 'boxes', '99.4 box 61')
def bsellon(b):
    return re.search(r'\b0% sell on', b['text']) is not None


@check('"you\'ve won the X,  The board" (a comma, a double blank and a capital in the cup winners\' box)', 'boxes',
       'new', kept=kept_text('32870'))
def bcupwon(b):
    return re.search(r"you've won the .*,  The board", b['text']) is not None


@check('a name that already ends in the word the text adds, in a box', 'boxes', '99.4 names')
def bdoubled(b):
    return doubled_name(b['text']) is not None


@check('the club\'s own sacking told to the sacked manager as news ("X have sacked <him> as their manager")',
       'boxes', 'new', kept=kept_text('140') + ': the country\'s news about him')
def bsacked(b):
    name = b['mgr'].split(' ', 1)[1]
    return re.search(r'have sacked ' + re.escape(name) + ' as their manager', b['text']) is not None


@check('the board\'s "worst disciplinary record" box (152) addressing the club and leaving the manager\'s name as a '
       'sentence ("Athinaikos Kallithea, we\'ve got ... division. G.Angelopoulos.")', 'boxes', 'new',
       kept=kept_text('152'))
def b152(b):
    name = b['mgr'].split(' ', 1)[1]
    return re.search(r"we've got the worst disciplinary record in the division\. " + re.escape(name) + r'\.',
                     b['text']) is not None


@check('a blank before a comma in a box ("Barnstaple Athletic (P.Hill) , the board")', 'boxes', 'new',
       kept=kept_text('154'))
def bcomma(b):
    return re.search(r'\) ,', b['text']) is not None


@check('an empty insert or a placeholder left in a box', 'boxes', 'none expected')
def bempty(b):
    return re.search(r'%\d|!s!|\(\)|\s\.\s|\(\s*\)|, ,', b['text']) is not None


# The paper: each check gives the day's offending lines.

@check('a lead story that has led for more than a week (it stands "until the model replaces it")', 'paper',
       '100.1 lead')
def plead(d):
    run = LEADS.get(d['country'])
    if run and run[0] == d['lead']:
        run[1] += 1
    else:
        LEADS[d['country']] = run = [d['lead'], 1]
    # Two paper days a week.
    return ['lead: ' + d['lead']] if d['story'] and d['lead'] == d['story'] and run[1] > 2 else []


@check("the day's first headline printed nowhere", 'paper', '100.1 first headline')
def pfirst(d):
    return [d['made'][0]['text']] if d['made'] and not d['made'][0]['printed'] else []


@check('a headline of the day printed nowhere', 'paper', '100.2 facts lost')
def punprinted(d):
    return [h['text'] for h in d['made'] if not h['printed']]


@check('a headline of the day longer than 49 characters printed nowhere (the lead takes any length)', 'paper',
       '100.2 long headlines')
def plong(d):
    return [h['text'] for h in d['made'] if h['chars'] > 49 and not h['printed']]


@check('a filler printed while a headline of the day went unprinted', 'paper', '100.2 fillers before facts')
def pfillerfirst(d):
    if not any(not h['printed'] for h in d['made']):
        return []
    return [s['text'] for s in d['slots'] if not s['fact'] and s['printed'] and s['kind'] in ('long', 'short')]


# The words of a filler headline that tell of a result, a player's deed or a
# club's news: none of them happened.
FILLER_CLAIMS = re.compile(r'CUP FINAL|CUP EXIT|CUP RUN|CUP DREAM|CUP CLASH|THRILLER|GOALS GALORE|RECORD FEE|'
                           r'HAT TRICK|DERBY|SEMI|\bWIN\b|WINNER|DEFEAT|\bDRAW\b|\bBEAT|VICTORY|UNBEATEN|SACK|'
                           r'\bBID\b|SIGNS|SIGNED|SIGNING|\bSIGN\b|INJUR|TITLE|CHAMPION|RELEGAT|\bDROP\b|PROMOTION|'
                           r'TOP OF|GOAL DROUGHT|PENALTY|FIGHT BACK|HOLD ON|HOWLER|POINTS|FINE\b|SELL OUT|BOUNCE BACK|'
                           r'LATE SHOW|HERO|STUMBLE|REPLAY|GOAL RUSH|DEBUT|SHINES|STARS|LEADERS|STRUGGLERS|AWAY DAY|'
                           r'TEN MEN|SIDELINES|CARRIED AWAY|FIGHT ON|CONTRACT|DEAL\b')


# Fillers whose words name a topic or a section, not an event: an expert's
# advice on penalties, a guide to away days, a section word above a table.
FILLER_TOPICS = {'SCHOOLS FOOTBALL: WHERE STARS ARE BORN', 'SUNDAY LEAGUE HEROES: THE GAME AT ITS ROOTS',
                 'OUR EXPERT ON HOW TO TAKE A PENALTY', 'AWAY DAY GUIDE', 'AWAY DAYS', 'STARS', 'TITLE'}


@check('a filler printed that claims a result, a club event or a race ("... CUP EXIT", "GOALS GALORE ...")', 'paper',
       '100.2 fillers claim events')
def pfillerclaim(d):
    return [s['text'] for s in d['slots'] if not s['fact'] and s['printed'] and s['kind'] in ('long', 'short')
            and FILLER_CLAIMS.search(s['text']) and s['text'] not in FILLER_TOPICS]


@check('a filler of relegation or promotion printed where the league has none', 'paper', '100.2 fillers claim events')
def pnodrop(d):
    if d['country'] not in NO_DROP:
        return []
    return [s['text'] for s in d['slots'] if not s['fact'] and s['printed'] and
            re.search(r'RELEGAT|DROP|PROMOT|GO DOWN|GOING DOWN|SURVIVAL|GO UP', s['text'])]


@check("a division's champion not announced in the week after the season's end", 'paper', '100.3 champions')
def pchampions(d):
    key = d['country']
    ends = SEASON_ENDS.get(key, {})
    if d['date'] in ends:
        PENDING[key] = [ends[d['date']], 3, set()]
    pending = PENDING.get(key)
    if not pending:
        return []
    pending[2].update(h['text'] for h in d['made'])
    pending[1] -= 1
    if pending[1] > 0:
        return []
    del PENDING[key]
    # Headline by headline: joined, a name in one and a title in the next
    # would pass, and a set's order changes from run to run. A headline
    # announces the champion in any of the paper's ten wordings of a title
    # won ("... WIN LEAGUE", "... VICTORIOUS", "VICTORY FOR ..." too), and
    # only with the club's name where the wording puts it: "... COULDN'T
    # CATCH X" names the champion but announces the runner-up.
    def announces(club, h):
        name = re.escape(club.upper())
        return bool(re.fullmatch(name + r' (ARE (THE )?CHAMPIONS|THE CHAMPIONS|VICTORIOUS|WIN (THE )?LEAGUE|'
                                 r'WIN THE TITLE|CLAIM THE LEAGUE TITLE)|VICTORY FOR ' + name, h))
    return [f'{div}: {club}' for div, club in pending[0].items()
            if not any(announces(club, h) for h in pending[2])]


@check('a shock win for the side above (the winner stands higher in the table)', 'paper', '100.4 shock')
def pshock(d):
    out = []
    for ev in d['events'].values():
        m = re.search(r'shock win: (.*?) \((\d+)\) (\d+)-(\d+) (.*?) \((\d+)\)', ev)
        if not m:
            continue
        hp, hg, ag, ap = int(m.group(2)), int(m.group(3)), int(m.group(4)), int(m.group(6))
        winner, loser = (hp, ap) if hg > ag else (ap, hp)
        if winner < loser:
            out.append(m.group(0))
    return out


def paper_lines(d):
    for name, labels in d['pages']:
        for x, y, t in labels:
            yield name, t
    for h in d['made']:
        yield 'made', h['text']


@check('"WEEK(S)" in a headline', 'paper', '100.5 wording')
def pweeks(d):
    return [h['text'] for h in d['made'] if 'WEEK(S)' in h['text']]


@check('a double blank in a headline', 'paper', '100.5 wording')
def pdouble(d):
    return [h['text'] for h in d['made'] if re.search(r'\S  \S', h['text'])]


@check('a draw headline missing its words ("3 3 DRAW FOR A B", "ALL EVEN BETWEEN A B", "A B ENDS ALL SQUARE")',
       'paper', '100.5 wording')
def pdraw(d):
    # The texts: "%3-%4 DRAW FOR %1 AND %2", "ALL EVEN BETWEEN %1 AND %2", "%1 V %2 ENDS ALL SQUARE".
    return [h['text'] for h in d['made']
            if re.search(r'^\d+ \d+ DRAW FOR|ALL EVEN BETWEEN (?!.* AND )|^(?!.* V ).* ENDS ALL SQUARE', h['text'])]


@check('lower case in a capitals headline ("WELCOMES HARRIS For £13,250t", "Paid ... For")', 'paper',
       '100.5 wording')
def plower(d):
    return [h['text'] for h in d['made'] if re.search(r'\b[A-Z]{2,}\b.*\b[a-z]{2,}\b|\b[a-z]{2,}\b.*\b[A-Z]{2,}\b',
                                                    re.sub(r"[\d.,£]+[a-z]*(Dr|DM)?|'s\b", '', h['text']))]


@check('"\'s" lowered after a digit ("SV ULM 1898\'s")', 'paper', '100.5 wording')
def pposs(d):
    return [h['text'] for h in d['made'] if re.search(r"\d's\b", h['text'])]


@check('the shield\'s headline with no "THE" ("IN GREECE SUPER CUP")', 'paper', '100.5 wording')
def pshield(d):
    heads = [h['text'] for h in d['made']] + ([d['story']] if d['story'] else [])
    out = []
    for t in heads:
        # Each headline once: a story stands for weeks.
        if re.search(r'\bIN (?!THE )[A-Z]+ (SUPER ?CUP|SHIELD)\b', t) and (d['country'], t) not in SEEN:
            SEEN.add((d['country'], t))
            out.append(t)
    return out


@check('"his  move" on the back page (our string 85)', 'paper', '100.5 wording')
def pmove(d):
    return [t for _, t in paper_lines(d) if 'his  move' in t]


@check('a club\'s name cut without its dot in a result, fixture or table row', 'paper', '100.6 cut names')
def pcut(d):
    names = CLUB_NAMES.get(d['country'], set())
    out = []
    for page, labels in d['pages']:
        for x, y, t in labels:
            sides = []
            m = re.match(r'^(.*?) (\d+) - (\d+) (.*)$', t)
            v = re.match(r'^(.*?) v (.*)$', t)
            row = re.match(r'^(.{19})\s?\d+\s+\d+ [WDL]*$', t)
            if m:
                sides = [m.group(1), m.group(4)]
            elif v:
                sides = [v.group(1), v.group(2)]
            elif row and not row.group(1).endswith('.'):
                sides = [row.group(1)]
            for s in sides:
                s = s.strip()
                if s and s not in names and not s.endswith('.') and any(c.startswith(s) for c in names):
                    out.append(t)
                    break
    return out


@check('a table row whose 19-letter name runs into its figures ("Northampton Rangers15  11")', 'paper',
       '100.6 figures kept clear')
def pglued(d):
    return [t for page, labels in d['pages'] for _, _, t in labels if re.match(r'^[^.]{18}[^. ]\d', t)
            and re.match(r'^.{19}\s?\d+\s+\d+ [WDL]*$', t)]


@check('a label whose words run out of its box (wrapped below what it shows)', 'paper', 'new')
def pbox(d):
    return [t for page, labels in d['pages'] for _, _, t in labels if '[runs out of its box' in t]


# ---- every inbox code: what its words claim, and whether it held ----
#
# A table of code -> the claim its readers' words make and a test of it over
# what the message line records (the club's place and last season's end, the
# facts: the manager's post after the step, the cup round's real stage, the
# popularity row, the named man's injury; `about`: the man the id names). A
# test returns None when the claim held, else why it did not. A code without
# a test here is counted as posted only: its words claim nothing the record
# can contradict, or hold by the rule that posts it (docs/message-claims.md).
# A reason starting "?" is a fact the record lost (a cup reset in the step
# that posted the message, a man gone from the squad the same day): counted
# apart, as unknown.

CLAIMS = {}


def claim(codes, says):
    def wrap(f):
        for c in codes:
            CLAIMS[c] = dict(says=says, f=f)
        return f
    return wrap


def in_post(m):
    return m['facts'].get('post', 'in post') in ('in post', 'joined today')


def stage(m):
    return m['facts'].get('stage', '')


def place(m):
    return m['place'] or dict(pos=0, n=0, played=0, fair=0)


def table_reset(m):
    # The step that starts a season empties the table after the day's
    # report: the report's place is last season's.
    return place(m)['played'] == 0


SACKING_WORDS = re.compile(r'been sacked|sack you|terminate your contract|contract has been terminated')


# Posted only to a manager in post: the words may warn, never say the sacking
# has happened unless it has.
@claim([76], 'the board has lost all confidence: his position is in danger')
def k76(m):
    said = any(SACKING_WORDS.search(t) for t in texts_of(m))
    return 'a sacking in words, still in post after the step' if said and in_post(m) else None


@claim([123], 'the club deep in debt: the Financial Director\'s advice, his position in danger')
def k123(m):
    return k76(m)


# Nothing acts on a manager's stress: the board's words may worry, never
# make his post hang on his health.
STRESS_THREAT_WORDS = re.compile(r'your position|in danger|your contract')


@claim([59], 'ill with stress: the chairman worries for his health; no threat to his post')
def k59(m):
    if any(STRESS_THREAT_WORDS.search(t) for t in texts_of(m)):
        return 'a threat to his post that nothing in the game carries out'
    return k76(m)


@claim([47], 'he was dismissed for a ridiculous tactic')
def k47(m):
    return None if not in_post(m) else 'still in post after the step'


STAGE_OF = {15: 'quarter-final', 16: 'quarter-final', 17: 'quarter-final', 18: 'semi-final', 19: 'semi-final',
            20: 'semi-final', 21: 'final', 22: 'final', 23: 'final'}


@claim(sorted(STAGE_OF), 'the cup\'s quarter-final, semi-final or final (drawn in, won, lost)')
def kstage(m):
    want = STAGE_OF[m['code']]
    if m['facts'].get('round') == 'not found':
        return '? the cup was reset in the step (a new season)'
    return None if stage(m) == want else f"the round is {m['facts'].get('round', '?')} ({stage(m) or '?'}, " \
                                          f"{m['facts'].get('entrants', '?')} entrants, then " \
                                          f"{m['facts'].get('later', '?')}), not the {want}"


@claim([13, 14], 'a round of a cup before its quarter-final (won, or knocked out early); the fans of a lower '
                 'club out: the league matters more, whoever the tie was against')
def kearly(m):
    if m['facts'].get('round') == 'not found':
        return '? the cup was reset in the step (a new season)'
    if stage(m) not in ('earlier round', 'group'):
        return f"the round is the {stage(m) or '?'}"
    if any('against the big clubs' in t for t in said_by(m, 'Fan')):
        return f"the fans: out against the big clubs, knocked out by {m['facts'].get('opponent', '?')}"
    return None


@claim([24], 'drawn in a round before the quarter-final; no reader may claim a sponsorship deal nor a draw to come')
def k24(m):
    out = []
    if stage(m) and stage(m) != 'earlier round':
        out.append(f'the round is the {stage(m)}')
    if any('sponsorship deal' in t for t in texts_of(m)):
        row = re.match(r'(-?\d+) -> (-?\d+)', m['facts'].get('popularity row', ''))
        if not row or int(row.group(2)) <= int(row.group(1)):
            out.append('a new sponsorship deal, with the club\'s popularity row unmoved')
    if any('looking forward to the' in t and 'draw' in t for t in said_by(m, 'Fan')):
        out.append('the draw to come, in the step that made it')
    return '; '.join(out) or None


def last_is(*starts):
    return lambda m: None if m['last'].startswith(starts) else f"last season: {m['last']}"


@claim([34], 'champions')
def k34(m):
    return last_is('champion')(m)


@claim([33], 'promoted')
def k33(m):
    return last_is('champion, promoted', 'runner-up, promoted', 'promoted by place', 'play-off winner')(m)


@claim([35], 'promoted automatically')
def k35(m):
    return last_is('champion, promoted', 'runner-up, promoted', 'promoted by place')(m)


@claim([37, 40], 'relegated')
def k37(m):
    return last_is('bottom, relegated', 'relegated')(m)


@claim([39], 'bottom of the table and relegated')
def k39(m):
    return last_is('bottom, relegated')(m)


@claim([38], 'bottom of the bottom division')
def k38(m):
    return last_is('bottom of the bottom division')(m)


@claim([201], 'last season\'s champions')
def k201(m):
    return last_is('champion')(m)


@claim([202], 'so near the title last season (runner-up)')
def k202(m):
    return last_is('runner-up, stays')(m)


@claim([203], 'promoted last season')
def k203(m):
    return last_is('runner-up, promoted', 'promoted by place')(m)


@claim([204], 'promoted as champions last season')
def k204(m):
    return last_is('champion, promoted')(m)


@claim([205], 'promoted through the play-offs last season')
def k205(m):
    return last_is('play-off winner')(m)


@claim([206], 'relegated from the bottom last season')
def k206(m):
    return last_is('bottom, relegated')(m)


@claim([207], 'bottom of the bottom division last season')
def k207(m):
    return last_is('bottom of the bottom division')(m)


@claim([208], 'relegated last season (from above the bottom)')
def k208(m):
    return last_is('relegated')(m)


def position_claim(holds):
    def test(m):
        p = place(m)
        return None if table_reset(m) or holds(p) else f"{p['pos']}/{p['n']}, {p['played']} played"
    return test


# The report reads the table before the day's matches, the record after
# them: a place the day's results moved by one is no slip of the words.
@claim([25], 'top of the league')
def k25(m):
    return position_claim(lambda p: p['pos'] <= 2)(m)


@claim([26], 'second in the league')
def k26(m):
    return position_claim(lambda p: 1 <= p['pos'] <= 3)(m)


@claim([27], 'high in the league (third to the top fifth)')
def k27(m):
    return position_claim(lambda p: 2 <= p['pos'] <= int(p['n'] * 0.2) + 2)(m)


@claim([28], 'near the bottom of the league (the bottom fifth)')
def k28(m):
    return position_claim(lambda p: p['pos'] >= int(p['n'] * 0.8))(m)


@claim([29], 'bottom of the league')
def k29(m):
    return position_claim(lambda p: p['pos'] >= p['n'] - 1)(m)


@claim([60], 'the man named is out injured for the weeks it says')
def gone(m):
    man = m['facts'].get('man', '')
    return '? ' + man if man.endswith('not in the squad') else None


def k60(m):
    if gone(m):
        return gone(m)
    man = m['facts'].get('man', '')
    w = re.search(r'injured, (\d+) weeks', man)
    if not w:
        return man or 'no man named'
    return None if w.group(1) == m['ins'][1] else f"{man}, the line says {m['ins'][1]}"


@claim([61], 'the man named is fit again')
def k61(m):
    if gone(m):
        return gone(m)
    man = m['facts'].get('man', '')
    return None if 'not injured' in man else man


@claim([62], 'the man named is still injured, responding to treatment')
def k62(m):
    if gone(m):
        return gone(m)
    man = m['facts'].get('man', '')
    return None if ' injured,' in man else man


@claim([104, 105], 'the man has missed ten (twenty) games running')
def k104(m):
    a = re.search(r'missed (\d+) running', m['about'])
    want = 10 if m['code'] == 104 else 20
    return None if a and int(a.group(1)) >= want else (f'missed {a.group(1)} running' if a else '? the man is gone')


@claim([161], 'the man is suspended')
def k161(m):
    if m['about'] in ('-', 'about: -'):
        return '? the man is gone'
    return None if ', banned' in m['about'] else 'not banned'


@claim([197], 'the assistant\'s suggested team, a man in each place')
def k197(m):
    return 'a gap where a man is missing' if any(re.search(r'\S  \S', t) for t in said_by(m, '')) else None


@claim([198, 199, 200], 'welcome to the club he has joined')
def kwelcome(m):
    post = m['facts'].get('post', '')
    return m['facts'].get('post') if post == 'out of work' or post.startswith('lost today') else None


@claim([147], 'the club it names is without a manager')
def k147(m):
    return None if m['facts'].get('vacant', 'yes') == 'yes' else 'the club has a manager'


# ---- the lines that weigh his club against another ----
#
# A popularity index reads backwards: 0 is the biggest club, a higher index
# a smaller one (its row's crowd falls as it grows). Each line is known by
# the string it was made from (its readers' text ids in readers.txt, the
# words in assets/strings.txt), and the string's own words say which side
# they claim is the bigger, the stronger or the better: so the test follows
# the words, whatever code posts them. The message's facts give both clubs'
# indices as the step read them ("us=", "them=" for the next opponents, a
# league result and a friendly; "opponent=" for a cup round).

STRINGS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'strings.txt')
STRINGS = {}
STRING_IDS = {}  # the words -> the first id that has them


def load_strings():
    if STRINGS:
        return
    for line in open(STRINGS_FILE, encoding='cp1252'):
        if line.startswith('#') or '\t' not in line:
            continue
        k, _, v = line.rstrip('\n').partition('\t')
        if k.isdigit():
            text = v.replace('\\n', ' ').replace('\\t', '\t').replace('\\\\', '\\')
            STRINGS[int(k)] = text
            STRING_IDS.setdefault(text, int(k))


def words_pattern(text):
    """A string's words as a pattern over a line made from it: each insert
    any words, the blank before it gone with it when it is empty (the
    suggested team's short places)."""
    parts = re.split(r'(%\d+!\w+!|%%)', text)
    rx = ''
    for i, x in enumerate(parts):
        if re.fullmatch(r'%\d+!\w+!', x):
            rx += '(.*?)'
        elif x == '%%':
            rx += '%'
        else:
            rx += re.escape(x[:-1]) + ' ?' if x.endswith(' ') and i + 1 < len(parts) else re.escape(x)
    return re.compile('^' + rx + '$', re.S)


def filled(words, ins):
    """A string's words with the message's inserts put in."""
    return re.sub(r'%(\d+)!\w+!', lambda g: ins[int(g.group(1)) - 1] if int(g.group(1)) <= len(ins) else '', words)


READERS = {}  # country -> {(code, reader): [text id, ...]}


def readers(base, country):
    if country not in READERS:
        out = collections.defaultdict(list)
        path = f'{base}/{country}/readers.txt'
        for line in open(path, encoding='utf-8') if os.path.exists(path) else []:
            if line.startswith('#'):
                continue
            p = line.rstrip('\n').split(' | ')
            if len(p) < 4 or not p[0].isdigit() or not re.fullmatch(r'\d+(/\d+)*', p[2]):
                continue
            # "fixtures/Fan (page code) [lower divisions]": the page's name for him first;
            # "32976/48025": strings of the same words.
            who = re.sub(r' [(\[].*$', '', p[1])
            for sid in map(int, p[2].split('/')):
                if sid and sid not in out[(int(p[0]), who)]:
                    out[(int(p[0]), who)].append(sid)
        READERS[country] = out
    return READERS[country]


PATTERNS = {}


def source_of(m, where, text):
    """The string a reader's line was made from: (text id, its words), or
    (None, None) when no string of his for the code makes it. A line that is
    one insert whole (the fans' 248) is the string the insert was made from."""
    key = (m['base'], m['country'], m['code'], where, text, m['ins'][0])
    if key not in SOURCES:
        SOURCES.clear() if len(SOURCES) > 100000 else None
        SOURCES[key] = find_source(m, where, text)
    return SOURCES[key]


SOURCES = {}
OTHERS = {}


def find_source(m, where, text):
    load_strings()
    table = readers(m['base'], m['country'])
    own = table.get((m['code'], where), [])
    # A reader the record names no string for (the person page's lines made
    # by its own code) speaks one of the code's other readers' strings.
    k = (m['base'], m['country'], m['code'])
    if k not in OTHERS:
        OTHERS[k] = [(who, sid) for (code, who), ids in sorted(table.items()) if code == m['code'] for sid in ids]
    others = [sid for who, sid in OTHERS[k] if who != where]
    for candidates in (own, others):
        best, score = None, 0.0
        for sid in candidates:
            words = STRINGS.get(sid)
            if words is None:
                continue
            if sid not in PATTERNS:
                PATTERNS[sid] = words_pattern(words)
            if PATTERNS[sid].match(text):
                if re.fullmatch(r'%1!s!', words):
                    inner = STRING_IDS.get(m['ins'][0])
                    return (inner, m['ins'][0]) if inner else (sid, m['ins'][0])
                return sid, words
            # The pages mend a few words as they show them ("the X Cup" of a
            # name that is no cup, "1 week", the injury's article): the
            # string nearest the line, filled with its inserts.
            r = difflib.SequenceMatcher(None, filled(words, m['ins']), text, autojunk=False).ratio()
            if r > score:
                best, score = sid, r
        if best is not None and score >= 0.85:
            return best, STRINGS[best]
    return None, None


# What the words claim of the two sides: the other side the bigger,
# stronger or better ("them"), his own ("us"), or the two level ("even").
SIDE_WORDS = [
    ('them', r"\b(stronger|better|bigger) than us\b|\b(bigger|better|stronger|classy|classier) (side|sides|team|club|"
             r"opposition)\b|\bbest sides\b|\bside rated above us\b|\bgood side\b|\bstrong opposition\b|\bclassy\b|"
             r"\bclass opposition\b|\bside of that quality\b|\bgave us a chance\b|\bexpected to beat us\b|"
             r"\bexpected to lose\b|\bbig clubs\b|\bnothing to be ashamed of\b|\bno shame\b|\bno disgrace\b|"
             r"\bhold(ing)?\b.{0,40}\bto a (friendly )?draw\b"),
    ('us', r"\bweaker than us\b|\bwe'?re (far |a little |a touch |much |a lot )?(stronger|better|bigger) than\b|"
           r"\bwe should beat\b|\bshould beat (them|easily)\b|\b(smaller|weaker|lesser|poor|mediocre|average) "
           r"(side|sides|team|club|opposition)\b|\bside below us\b|\bwe were expected to beat\b|\bexpected a win\b|"
           r"\bfancy our chances\b|\bfar too much for\b|\blesson in football\b|\bwhat we expected\b|"
           r"\b(side|team) like that is (just )?not\b|\b(side|team) like that is an embarrassment\b|"
           r"\bpoints dropped\b|\bdropping points\b|\bshould have won\b|\bhoped for more\b|"
           r"\bjust as (expected|we should)\b|\bbeat (our next opponents|them) comfortably\b"),
    ('even', r"\beven game\b|\bevenly matched\b|\blittle between the sides\b|\bnothing to choose between\b|"
             r"\bof our own standing\b|\bthought would be close\b|\balways going to be a close one\b"),
]
SIDE_RX = [(side, re.compile(rx, re.I)) for side, rx in SIDE_WORDS]


def sides_claimed(words):
    """'them', 'us', 'even', 'mixed' (words that claim two things), or None:
    the words weigh no two sides."""
    found = {side for side, rx in SIDE_RX if rx.search(words)}
    return None if not found else found.pop() if len(found) == 1 else 'mixed'


def popularity(fact):
    m = re.search(r'popularity (-?\d+)', fact or '')
    return int(m.group(1)) if m else None


def compared(m):
    """(ours, theirs): the two clubs' popularity indices the line was read
    from, or None when the message records none."""
    f = m['facts']
    if 'us' in f and 'them' in f:
        us, them = popularity(f['us']), popularity(f['them'])
        return (us, them) if us is not None and them is not None and us >= 0 and them >= 0 else None
    o = re.search(r'popularity (-?\d+) to our (-?\d+)', f.get('opponent', ''))
    if o and int(o.group(1)) >= 0:
        return int(o.group(2)), int(o.group(1))
    return None


# Two clubs whose rows are this close are level enough for words that say so.
LEVEL_ROWS = 20


def wrong_way(side, us, them):
    """Why the words' side does not hold of the two indices, or None."""
    if side == 'them' and them >= us:
        return f'the words: the other side the bigger; theirs is row {them}, ours row {us} (a higher row is smaller)'
    if side == 'us' and us >= them:
        return f'the words: we are the bigger; ours is row {us}, theirs row {them} (a higher row is smaller)'
    if side == 'even' and abs(us - them) > LEVEL_ROWS:
        return f'the words: the sides level; rows {us} and {them}'
    return None


def comparing_renders(m):
    """Each reader's line of the message whose words weigh two sides:
    (reader, text id, side)."""
    out = []
    for where, text in m['renders']:
        sid, words = source_of(m, where, text)
        side = sides_claimed(words) if words else None
        if side:
            out.append((where, sid, side))
    return out


def compare_claim(m):
    """The claim test of a comparing code: every line of it that weighs two
    sides, in the direction its words say, against the recorded indices."""
    lines = comparing_renders(m)
    if not lines:
        return None
    pair = compared(m)
    if pair is None:
        return '? no popularity recorded for the two clubs'
    for where, sid, side in lines:
        if side == 'mixed':
            return f'? {where} {sid}: words that claim both ways'
        why = wrong_way(side, *pair)
        if why:
            return f'{where} {sid}: {why}'
    return None


@check('a line whose words weigh his club against another the wrong way round (the bigger, stronger or better '
       'side, by the two clubs\' popularity rows)', 'messages', '106.4 compared')
def ccompare(m):
    why = compare_claim(m)
    return bool(why) and not why.startswith('?')


@check('a line whose words weigh two sides with no quantity recorded to test them by', 'messages', '106.4 compared')
def ccompareuntested(m):
    return bool(comparing_renders(m)) and compared(m) is None


@check('a reader\'s line made from no string the readers list for its code (readers.txt incomplete)', 'messages',
       '106.4 readers')
def cunread(m):
    return any(source_of(m, where, text)[0] is None for where, text in m['renders']
               if not text.startswith('[not shown'))


def named(m, key, insert):
    """The club the facts name under `key` is the one the line's insert names."""
    name = re.sub(r' \(non-league\)$', '', m['facts'].get(key, '').rpartition(', popularity')[0])
    return name == m['ins'][insert]


@claim(list(range(134, 141)), 'the next opponents weighed against us: far stronger ... far weaker, as the words say '
                              '(both clubs\' popularity rows)')
def knext(m):
    if 'us' not in m['facts'] or not named(m, 'them', 1):
        return '? the next match is not the one the line names'
    if not comparing_renders(m):
        return '? no reader\'s words of it weigh the two sides (words the test cannot read)'
    return compare_claim(m)


@claim([248], 'the supporters\' view of a league result, the other side the bigger, level or the smaller as the '
              'words say (both clubs\' popularity rows)')
def k248(m):
    if m['facts'].get('score', 'not played') == 'not played':
        return '? no league result of the step recorded'
    return compare_claim(m)


@claim(list(range(213, 222)), 'a friendly\'s result, the other side the bigger, level or the smaller as the words '
                              'say (both clubs\' popularity rows)')
def kfriendly(m):
    if not named(m, 'them', 0):
        return '? the friendly is not the one the line names'
    return compare_claim(m)


@claim([212], 'a friendly today against the club it names')
def k212(m):
    return None if named(m, 'them', 0) else f"the day's friendly: {m['facts'].get('them', 'none')}"


def their_place(m):
    p = re.match(r'(\d+)/(\d+), (\d+) played', m['facts'].get('their place', ''))
    return (int(p.group(1)), int(p.group(2))) if p else None


def their_form(m):
    f = re.match(r'(\d+) won, (\d+) lost', m['facts'].get('their form', ''))
    return (int(f.group(1)), int(f.group(2))) if f else None


# The opponents' place and form as the report read them, after the step's
# matches, in the words' own measure: the leaders, near the top (the top
# third), struggling (the bottom third), the bottom; without a win, a few
# wins, decent form, flying.
NEXT_PLACE = {126: ('the league leaders', lambda q, n: q == 1), 127: ('near the top', lambda q, n: q <= n / 3),
              128: ('struggling down the table', lambda q, n: q > n - n / 3), 129: ('the bottom', lambda q, n: q == n)}
NEXT_FORM = {130: ('no win lately', lambda w, l: w == 0), 131: ('only a few wins lately', lambda w, l: 1 <= w <= 3),
             132: ('in decent form', lambda w, l: w >= 2 and w >= l), 133: ('flying', lambda w, l: w >= 4 and l <= 1)}


def judge_next(m, table, reading, measure):
    """The next opponents' line against their `measure` as the step left it."""
    if not named(m, 'them', 0):
        return '? the next match is not the one the line names'
    says, holds = table[m['code']]
    v = reading(m)
    return None if v and holds(*v) else f"{says}, their {measure} {m['facts'].get('their ' + measure, '?')}"


@claim(sorted(NEXT_PLACE), 'the next opponents\' place: the leaders, near the top, struggling, the bottom')
def knextplace(m):
    return judge_next(m, NEXT_PLACE, their_place, 'place')


@claim(sorted(NEXT_FORM), 'the next opponents\' form: no win, a few wins, decent form, flying')
def knextform(m):
    return judge_next(m, NEXT_FORM, their_form, 'form')


# ---- the cup lines: what each text's words claim of the tie ----
#
# The hubs pick a cup line from their tables by the code (the round's place
# and the result) and by the club's division: a top division's fans speak as
# a big club's, a lower division's as a small one's. Each text's words claim
# the stage of the round it tells of, the tie's outcome (won, lost, or a tie
# to come when the draw is made) and, the fans', the club's own size. A line
# is known by its string (source_of), never by the code, so that a table read
# the wrong way round (the two divisions' texts swapped, a won and a lost
# text exchanged, a stage's text at another code) shows as words that claim
# what the record does not hold: the round's real stage, the tie's outcome
# ("tie=") and the division the club stands in as the page shows the line.

EARLY, QF, SF, FINAL = 'earlier round', 'quarter-final', 'semi-final', 'final'
WON, LOST, DRAWN = 'won', 'lost', 'drawn'
TOP, LOWER = 'top', 'lower'

# id -> (the stage its words name, the outcome, the club's division or None)
CUP_TEXTS = {
    # The fans of a top-division club: a big club's hopes.
    33085: (EARLY, WON, TOP),     # "Through to the next round ... expecting us to go a long way"
    33086: (EARLY, LOST, TOP),    # "Out of the X already. A club of our size should be doing a lot better"
    33087: (QF, DRAWN, TOP),      # "excited about the X quarter-final. Three more wins and the trophy is ours"
    33088: (QF, WON, TOP),        # "Into the semi-finals ... this could be our year"
    33089: (QF, LOST, TOP),       # "Knocked out ... in the quarter-finals ... at least a semi-final from a team like ours"
    33090: (SF, WON, TOP),        # "Through to the X final!"
    33091: (SF, LOST, TOP),       # "Losing the X semi-final ... good enough to reach the final"
    33092: (FINAL, WON, TOP),     # "We've won the X!"
    33093: (FINAL, LOST, TOP),    # "Losing the X final ... the least a club like ours should do"
    # The fans of a lower division's club: a small club's wonder.
    33094: (EARLY, WON, LOWER),   # "Through to the next round ... loving the cup run"
    33095: (EARLY, LOST, LOWER),  # "Out of the X. ... the league is what matters to us"
    33096: (QF, DRAWN, LOWER),    # "A quarter-final in the X! The whole town is talking about the tie"
    33097: (QF, WON, LOWER),      # "Into the semi-finals ... Nobody thought a club like ours would get this far"
    33098: (QF, LOST, LOWER),     # "Going out ... in the quarter-finals is a shame, but ... proud of how far"
    33099: (SF, WON, LOWER),      # "A club like ours in the X final!"
    33100: (SF, LOST, LOWER),     # "Losing the X semi-final was cruel ... the time of their lives on this cup run"
    33101: (FINAL, WON, LOWER),   # "We've won the X!! The greatest day in the club's history"
    33102: (FINAL, LOST, LOWER),  # "Losing the X final was heartbreaking, but just getting there was a miracle"
    33103: (EARLY, DRAWN, None),  # "The X draw is made ... counting the days to the tie"
    # The chairman.
    33029: (EARLY, WON, None), 33038: (EARLY, WON, None),      # "moved into the next round"
    33030: (EARLY, LOST, None), 33039: (EARLY, LOST, None),    # "knocked out of the X Cup (so soon)"
    33031: (QF, DRAWN, None), 33040: (QF, DRAWN, None),        # "won through to / playing in the quarter-finals"
    33032: (QF, WON, None), 33041: (QF, WON, None),            # "won through to the semi-finals"
    33033: (QF, LOST, None), 33042: (QF, LOST, None),          # "lost the quarter-final(s)"
    33034: (SF, WON, None), 33043: (SF, WON, None),            # "in the final" / "into the final"
    33035: (SF, LOST, None), 33044: (SF, LOST, None),          # "lost the semi-finals"
    33036: (FINAL, WON, None), 33045: (FINAL, WON, None),      # "the victory in" / "Winners of the X Cup"
    33037: (FINAL, LOST, None), 33046: (FINAL, LOST, None),    # "lost the X Cup Final"
    # The commercial director.
    34423: (EARLY, WON, None), 34431: (EARLY, WON, None),      # "the win in the X" / "The next round of the X"
    34424: (EARLY, LOST, None), 34432: (EARLY, LOST, None),    # "Going out of the X (so early)"
    33158: (QF, DRAWN, None),                                  # "The quarter-finals of the X ... television money"
    34425: (QF, WON, None), 33159: (QF, WON, None),            # "The semi-finals of the X" / "A semi-final in the X"
    34436: (QF, LOST, None), 34426: (QF, LOST, None),          # "Losing in the quarter-finals of the X"
    34427: (SF, WON, None), 33160: (SF, WON, None),            # "A place in the X final" / "A cup final for the club!"
    34437: (SF, LOST, None), 34428: (SF, LOST, None),          # "Going out ... at the semi-final stage" / "Losing the X semi-final"
    34430: (FINAL, WON, None), 33161: (FINAL, WON, None),      # "Winning the X"
    34438: (FINAL, LOST, None), 34429: (FINAL, LOST, None),    # "Losing the X final"
}

DIVISION_WORDS = {TOP: "a big club's words (the top division's)", LOWER: "a small club's words (a lower division's)"}


def judge_cup(f, stage_claimed, result, level=None):
    """Why a cup line's claim does not hold of the facts `f` recorded with
    it, '? ...' when they cannot say, or None."""
    if f.get('round', 'not found') == 'not found':
        return '? the cup was reset in the step, its round not read before it'
    stage_now = f.get('stage', '?')
    if stage_now != stage_claimed and not (stage_claimed == EARLY and stage_now == 'group'):
        return f"the words: the {stage_claimed}; the round is {f.get('round')} ({stage_now})"
    tie = f.get('tie', '?')
    if result == DRAWN and tie not in ('open', 'group'):
        return f'the words: the tie drawn, to come; it is {tie}'
    if result in (WON, LOST) and tie != result:
        if tie in ('won', 'lost'):
            return f'the words: the tie {result}; it was {tie}'
        return f'? the tie is {tie}'
    if level and f.get('division') and f['division'] != level:
        return f"{DIVISION_WORDS[level]} to a club of the {f['division']} division"
    return None


def cup_line_claim(m):
    """Each reader's cup line against the round, the tie and the division."""
    unknown = None
    for where, text in m['renders']:
        sid, _ = source_of(m, where, text)
        claim = CUP_TEXTS.get(sid)
        if not claim:
            continue
        why = judge_cup(m['facts'], *claim)
        if why and not why.startswith('?'):
            return f'{where} {sid}: {why}'
        unknown = unknown or (why and f'{why[:2]}{where} {sid}: {why[2:]}')
    return unknown


def claims_table(bases, runs_seasons):
    """Every code posted in the first folder's run: how often, how often its
    words' claim did not hold, with an example; with a second folder, its
    counts beside."""
    per = []
    for base in bases:
        posted, failed, example, meaning = collections.Counter(), collections.Counter(), {}, {}
        unknown = collections.Counter()
        compares, cups = set(), set()
        recorded = False  # a run made before the facts were recorded cannot say
        for country in countries(base):
            prepare(base, country)
            for m in messages(base, country):
                m['country'] = country
                c = m['code']
                posted[c] += 1
                meaning[c] = m['meaning']
                entry = CLAIMS.get(c)
                recorded = recorded or bool(m['facts'])
                if not m['shown'] or not m['facts']:
                    continue
                # Every code's lines that weigh two sides are tested, whatever
                # else its own claim says; so is every cup line.
                weighs = bool(comparing_renders(m))
                if weighs:
                    compares.add(c)
                cup = 'stage' in m['facts'] or 'round' in m['facts']
                if cup and any(CUP_TEXTS.get(source_of(m, w, t)[0]) for w, t in m['renders']):
                    cups.add(c)
                if not entry and not weighs and not cup:
                    continue
                why = (entry['f'](m) if entry else None) or (compare_claim(m) if weighs else None) or \
                    (cup_line_claim(m) if cup else None)
                if why and why.startswith('?'):
                    unknown[c] += 1
                elif why:
                    failed[c] += 1
                    example.setdefault(c, f'[{country}] {why} || {m["line"]}')
        per.append((posted, failed if recorded else None, example, meaning, unknown, compares, cups))
    posted, failed, example, meaning, unknown, compares, cups = per[0]
    if failed is None:
        failed = collections.Counter()
        print('# this run recorded no facts: its claims are not tested')
    print(f'# inbox codes posted ({runs_seasons} country-seasons): code, meaning, posted, a season, '
          f'claims that did not hold, what the words claim')
    for c in sorted(set(posted) | set(CLAIMS)):
        entry = CLAIMS.get(c)
        if not entry and c in compares:
            entry = dict(says='(its lines that weigh two sides, by both clubs\' popularity rows)')
        said = entry['says'] if entry else '(claims nothing the record can contradict; see docs/message-claims.md)'
        if c in cups:
            said += '; each reader\'s cup line: its stage, the tie\'s outcome, the fans\' the club\'s division'
        n = posted[c]
        cols = f'{c:4d}  {meaning.get(c, "")[:44]:44s} {n:7d} {n / runs_seasons:7.1f}'
        if entry:
            cols += f'  {failed[c]:6d}'
            if len(per) > 1:
                cols += f' -> {per[1][1][c]:6d}' if per[1][1] is not None else ' ->    n/a'
        else:
            cols += '       -'
        print(f'{cols}  {said}' + (f'  [{unknown[c]} unknown: a fact lost in the step]' if unknown[c] else ''))
        if failed[c]:
            print('        e.g. ' + example[c][:700])
    never = [c for c in CLAIMS if not posted[c]]
    if never:
        print('# checked codes never posted in this run: ' + ', '.join(map(str, sorted(never))))
    return sum(failed.values())


# ---- the club news that tells of a cup ----
#
# The board's word on a cup exit (`CCupRound::NotifyLoser`: 171 to 176 by
# the club's division's strength, 177 after a final) and on a cup won
# (32869) go to the manager's club news (news.txt), each with the round it
# names as the step left it: its real stage, the tie's outcome, the rounds
# the club played before it, the opponent with both clubs' popularity rows.
# A text is known by its words (the string whose words make the line). The
# board's text follows the division's strength alone, so no text of an exit
# below the final may claim a run (a tie won before it): 175 and 176 did,
# after a first tie as often as not.

def exit_in(f):
    """The tie the line tells of was lost."""
    return judge_cup(f, f.get('stage', '?'), LOST)


def early(f):
    stage = f.get('stage', '?')
    return None if stage in (EARLY, 'group') else f"the round is the {stage} ({f.get('round')})"


# id -> (what its words claim, the test of the facts; and a claim of its
# words the game keeps though it may not hold, its test and why, or None).
NEWS_TEXTS = {
    171: ('knocked out', exit_in,
          ('"at such an early stage": a round before the quarter-final', early,
           kept_text('171') + ': the strongest divisions\' clubs hear it after any round but the final')),
    172: ('knocked out; a better showing expected next season', exit_in, None),
    173: ('knocked out; "a cup tie can go either way" (nothing of the opponent)', exit_in, None),
    174: ('knocked out; the players\' effort (the record holds none)', exit_in, None),
    175: ('knocked out; the league matters most this season', exit_in, None),
    176: ('knocked out; the board accept it with good grace', exit_in, None),
    177: ('"reaching the final": the final lost', lambda f: judge_cup(f, FINAL, LOST), None),
    32869: ('"you\'ve won the X": its final won', lambda f: judge_cup(f, FINAL, WON), None),
}


def news_lines(base, country):
    path = f'{base}/{country}/news.txt'
    for line in open(path, encoding='utf-8') if os.path.exists(path) else []:
        if line.startswith('#'):
            continue
        line = line.rstrip('\n')
        words, _, facts = line.partition(' | facts: ')
        p = words.split(' | ')
        if len(p) < 6:
            continue
        f = {}
        for part in facts.split('; ') if facts else []:
            k, _, v = part.partition('=')
            f[k] = v
        yield dict(date=p[0], mgr=p[1], club=p[2], text=' | '.join(p[5:]), facts=f, line=line)


def news_table(base):
    """Each cup text of the club news: shown, its claim not held, unknown;
    the count of the failures that fail the run."""
    load_strings()
    rx = {i: words_pattern(STRINGS[i]) for i in NEWS_TEXTS if i in STRINGS}
    shown, unknown = collections.Counter(), collections.Counter()
    failed, example = collections.Counter(), {}  # by (id, 0 the judged claim / 1 the kept one)
    for country in countries(base):
        for n in news_lines(base, country):
            sid = next((i for i, r in rx.items() if r.match(n['text'])), None)
            if sid is None:
                continue
            shown[sid] += 1
            _, test, kept = NEWS_TEXTS[sid]
            for k, t in enumerate([test] + ([kept[1]] if kept else [])):
                why = t(n['facts'])
                if why and why.startswith('?'):
                    unknown[sid] += k == 0
                elif why:
                    failed[(sid, k)] += 1
                    example.setdefault((sid, k), f"[{country}] {why} || {n['line']}")
    print('# the club news that tells of a cup (news.txt): text, shown, claims that did not hold, what the words claim')
    for sid, (says, _, kept) in NEWS_TEXTS.items():
        mark = f'  [{unknown[sid]} unknown: a fact lost in the step]' if unknown[sid] else ''
        print(f'{sid:6d} {shown[sid]:7d} {failed[(sid, 0)]:6d}  {says}{mark}')
        if failed[(sid, 0)]:
            print('        e.g. ' + example[(sid, 0)][:700])
        if kept:
            print(f'{"":14s} {failed[(sid, 1)]:6d}  and {kept[0]}  (not judged: {kept[2]})')
            if failed[(sid, 1)]:
                print('        e.g. ' + example[(sid, 1)][:700])
    return sum(n for (sid, k), n in failed.items() if k == 0)


# ---- the run ----

FIRST_DAY = {}
STILL_IN_POST = {}
YOUTHS_REFUSED = set()
HINTS = collections.Counter()
LEADS = {}
SEASON_ENDS = {}
PENDING = {}
SEEN = set()
DRAWS = {}
NO_DROP = set()
CLUB_NAMES = {}


def prepare(base, country):
    """What some checks read beside the line itself: the first day, who was
    still in post a week after a message, the clubs' full names, the leagues
    with nobody going down."""
    msgs = list(messages(base, country))
    if msgs:
        FIRST_DAY[country] = msgs[0]['date']
    # A manager in post at a club on a later day's message (any code) a week on.
    days = sorted({(m['date']) for m in msgs}, key=lambda d: (season_of(d), date_key(d)))
    order = {d: i for i, d in enumerate(days)}
    at = collections.defaultdict(set)
    for m in msgs:
        at[(m['mgr'], m['club'])].add(order[m['date']])
    for m in msgs:
        if m['code'] in (59, 76, 123):
            i = order[m['date']]
            STILL_IN_POST[(country, m['mgr'], m['club'], m['date'])] = any(j >= i + 2 for j in at[(m['mgr'], m['club'])])
    ends = collections.defaultdict(dict)
    for line in open(f'{base}/{country}/careers.txt', encoding='utf-8'):
        m = re.match(r'season end (.*?) \| ([^|]*) \| champion (.*)$', line.rstrip('\n'))
        if m:
            ends[m.group(1)][m.group(2)] = m.group(3)
    SEASON_ENDS[country] = ends
    for b in boxes(base, country):
        m = re.match(r'The (.*) has been drawn', b['text'])
        if m:
            DRAWS.setdefault((country, b['mgr'], m.group(1), b['season']), date_key(b['date']))
    names = set()
    divisions = set()
    for d in paper_days(base, country):
        for r in d['results'].values():
            for part in r.split('; '):
                m = re.match(r'(.*) \d+-\d+ (.*)$', part)
                if m:
                    names.update([m.group(1), m.group(2)])
        divisions.update(d['tables'])
    CLUB_NAMES[country] = names
    if len(divisions) <= 1:
        NO_DROP.add(country)


def date_key(d):
    p = d.split()
    return (2000 + int(p[3]) if int(p[3]) < 50 else 1900 + int(p[3]), MONTHS[p[2]], int(p[1]))


def run(base):
    # What the checks remember from record to record belongs to one run: a
    # second folder read after the first starts afresh.
    for state in (FIRST_DAY, STILL_IN_POST, YOUTHS_REFUSED, HINTS, LEADS, SEASON_ENDS, PENDING, SEEN, DRAWS, NO_DROP,
                  CLUB_NAMES):
        state.clear()
    results = {}
    for country in countries(base):
        prepare(base, country)
        LEADS.clear()
        PENDING.clear()
        sources = {'messages': lambda: messages(base, country), 'boxes': lambda: boxes(base, country),
                   'paper': lambda: paper_days(base, country)}
        for source, read in sources.items():
            mine = [c for c in CHECKS if c['source'] == source]
            for record in read():
                record['country'] = country
                for c in mine:
                    hit = c['f'](record)
                    n = len(hit) if isinstance(hit, list) else (1 if hit else 0)
                    if n:
                        r = results.setdefault(c['name'], dict(count=collections.Counter(), example=None))
                        r['count'][country] += n
                        if r['example'] is None:
                            r['example'] = f"[{country}] " + record.get('line', '') + (
                                ' | ' + hit[0] if isinstance(hit, list) else '')
    return results


def paper_summary(base):
    """The paper's seasons in figures: the day's headlines made and printed,
    the fillers printed, and the longest a story led."""
    print('# the paper by season: days, headlines made, of them printed, filler headlines printed; the longest lead')
    for country in countries(base):
        by = collections.defaultdict(collections.Counter)
        run, longest = ['', 0], {}
        for d in paper_days(base, country):
            c = by[d['season']]
            c['days'] += 1
            c['made'] += len(d['made'])
            c['printed'] += sum(h['printed'] for h in d['made'])
            c['fillers'] += sum(1 for x in d['slots'] if not x['fact'] and x['printed'] and x['kind'] in ('long', 'short'))
            run = [d['lead'], run[1] + 1] if d['lead'] == run[0] else [d['lead'], 1]
            if run[1] > longest.get('n', 0):
                longest = dict(n=run[1], lead=run[0], date=d['date'])
        for season, c in sorted(by.items()):
            print(f"  {country} {season}/{(season + 1) % 100:02d}: {c['days']} days, {c['made']} made, "
                  f"{c['printed']} printed, {c['fillers']} fillers")
        if longest:
            print(f"  {country}: the longest lead, {longest['n']} paper days to {longest['date']}: {longest['lead']}")


def main():
    bases = sys.argv[1:] or ['sweep-out']
    runs = [run(b) for b in bases]
    seasons_of = {c: seasons(bases[0], c) for c in countries(bases[0])}
    total_seasons = sum(seasons_of.values())
    print(f'# {bases[0]}: ' + ', '.join(f'{c} {s} seasons' for c, s in seasons_of.items()))
    paper_summary(bases[0])
    kinds = []
    for c in CHECKS:
        counts = [r.get(c['name'], dict(count=collections.Counter()))['count'] for r in runs]
        total = sum(counts[0].values())
        line = f"{total:7d}  {total / total_seasons:7.1f}/season  [{c['item']}] {c['name']}"
        if len(runs) > 1:
            line = f"{total:7d} -> {sum(counts[1].values()):7d}  [{c['item']}] {c['name']}"
        if c['kept']:
            line += f"  (not judged: {c['kept']})"
        elif total:
            kinds.append(f"{c['name']} ({total})")
        print(line)
        if total:
            print('         ' + ', '.join(f'{k} {v}' for k, v in sorted(counts[0].items())))
            print('         e.g. ' + runs[0][c['name']]['example'][:600])
    claims = claims_table(bases, total_seasons)
    news = news_table(bases[0])
    print(f'# judged kinds that counted a line: {len(kinds)}; inbox claims that did not hold: {claims}; '
          f'club news claims that did not hold: {news}')
    for k in kinds:
        print(f'#   {k}')
    return 1 if kinds or claims or news else 0


if __name__ == '__main__':
    sys.exit(main())
